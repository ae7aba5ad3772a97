// The players' model (animpreview/player.js) against tables, under Node.js:
// the keys, the clicks and the clock on a player, the address fragment, the
// settings kept and the sizes read.
//
//   node player_test.js PATH/TO/player.js
//
// Prints each row that fails and a count; exits with status 1 on a failure.
"use strict";

const model = require(require("path").resolve(process.argv[2]));

let rows = 0;
const failures = [];
function expectEqual(row, expected, actual) {
  ++rows;
  const want = JSON.stringify(expected), got = JSON.stringify(actual);
  if (want !== got) failures.push(row + ": expected " + want + ", got " + got);
}

// walk: 4 frames at 0.25 s; the frames' global indices 10 to 13 (frame 12 missing).
const DATA = {
  frames: [...Array(10).keys()].map((k) => "x" + k + ".png")
    .concat(["w0.png", "w1.png", ["w2.png", "w2.png", 0], ["w 3.png", "w%203.png", 1], "s0.png"]),
  animations: [["walk", 10, 13, "0.250000"], ["still", 14, 14, "0.000000"], ["four", 10, 13, "4"],
    ["long", 10, 13, "250"], ["inf", 10, 13, "inf"], ["back", 10, 13, "-1"], ["none", 14, 13, "1"],
    ["a&b=c d", 14, 14, "1"]],
};

function playerOf(name, unit) {
  const player = model.newPlayer(DATA, DATA.animations.findIndex((a) => a[0] === name));
  model.setUnit(player, unit || "spf", 0);
  return player;
}

// --- The keys --------------------------------------------------------------------------------

// [key, alt, ctrl, meta] -> the player's action.
const KEYS = [
  [[" ", false, false, false], "toggle"],
  [["ArrowLeft", false, false, false], "back"],
  [["ArrowRight", false, false, false], "forward"],
  [["Home", false, false, false], "first"],
  [["End", false, false, false], null],
  [["a", false, false, false], null],
  [["constructor", false, false, false], null],
  [[" ", true, false, false], null],           // with a modifier the key is the browser's
  [["ArrowLeft", false, true, false], null],
  [["Home", false, false, true], null],
];
for (const [args, action] of KEYS) expectEqual("keyAction(" + JSON.stringify(args) + ")", action, model.keyAction(...args));

// --- A player driven by the clock, the keys and the clicks -----------------------------------

// [animation, unit, steps] -> [frame, playing, the address fragment, the last step's result].
// A step is ["tick", now] (the result: the wait until the next change) or
// [action, now, k] (the result: whether the address follows).
const PLAYS = [
  [["walk", "spf", [["tick", 0]]], [0, true, "#animation=walk", 250]],
  [["walk", "spf", [["tick", 249.9]]], [0, true, "#animation=walk", 1]],      // a wait of at least 1 ms
  [["walk", "spf", [["tick", 600]]], [2, true, "#animation=walk", 150]],
  [["walk", "spf", [["tick", 1000]]], [0, true, "#animation=walk", 250]],
  [["walk", "spf", [["tick", 600], ["toggle", 600]]], [2, false, "#animation=walk&frame=2", true]],
  // Paused, the clock moves the frame no more; played again, it goes on from the frame shown.
  [["walk", "spf", [["tick", 600], ["toggle", 600], ["tick", 5000]]], [2, false, "#animation=walk&frame=2", Infinity]],
  [["walk", "spf", [["tick", 600], ["toggle", 600], ["toggle", 1000], ["tick", 1250]]], [3, true, "#animation=walk", 250]],
  [["walk", "spf", [["toggle", 0], ["toggle", 1000], ["tick", 1000]]], [0, true, "#animation=walk", 250]],
  // The steps stop the player, round its frames.
  [["walk", "spf", [["tick", 800], ["forward", 800]]], [0, false, "#animation=walk&frame=0", true]],
  [["walk", "spf", [["back", 0]]], [3, false, "#animation=walk&frame=3", true]],
  [["walk", "spf", [["back", 0], ["back", 0], ["forward", 0], ["forward", 0], ["forward", 0]]],
    [1, false, "#animation=walk&frame=1", true]],
  [["walk", "spf", [["tick", 600], ["first", 600]]], [0, false, "#animation=walk&frame=0", true]],
  [["walk", "spf", [["frame", 100, 3], ["tick", 2000]]], [3, false, "#animation=walk&frame=3", Infinity]],
  [["walk", "spf", [["frame", 100, 3], ["toggle", 200], ["tick", 450]]], [0, true, "#animation=walk", 250]],
  [["walk", "spf", [["frame", 0, -5]]], [3, false, "#animation=walk&frame=3", true]],
  // The onion skin changes nothing the address names.
  [["walk", "spf", [["onion", 0]]], [0, true, "#animation=walk", false]],
  [["walk", "spf", [["nothing", 0]]], [0, true, "#animation=walk", false]],
  // The unit gives the duration.
  [["four", "fps", [["tick", 500]]], [2, true, "#animation=four", 250]],
  [["long", "mspf", [["tick", 750]]], [3, true, "#animation=long", 250]],
  [["walk", "fps", [["tick", 500]]], [0, true, "#animation=walk", 3500]],  // 0.25 frames per second: 4 s a frame
  // No positive finite duration: shown still, and the play key does nothing.
  [["still", "spf", [["tick", 500], ["toggle", 500]]], [0, false, "#animation=still&frame=0", false]],
  [["inf", "spf", [["toggle", 0], ["tick", 900]]], [0, false, "#animation=inf&frame=0", Infinity]],
  [["back", "spf", [["toggle", 0]]], [0, false, "#animation=back&frame=0", false]],
  [["four", "spf", [["forward", 0], ["toggle", 0]]], [1, true, "#animation=four", true]],
  [["a&b=c d", "spf", [["toggle", 0]]], [0, false, "#animation=a%26b%3Dc+d&frame=0", true]],
];
const noZoom = model.newSettings(null, "");
for (const [[name, unit, steps], expected] of PLAYS) {
  const player = playerOf(name, unit);
  let result;
  for (const [step, now, k] of steps)
    result = step === "tick" ? model.tick(player, now) : model.act(player, step, now, k);
  expectEqual(name + " in " + unit + " after " + JSON.stringify(steps), expected,
    [player.frame, player.playing, model.fragmentOf(player, noZoom), result]);
}

// A unit chosen while a player plays: it plays on from the frame shown, at the new duration.
{
  const player = playerOf("four", "spf");        // 4 s a frame
  model.tick(player, 8500);
  model.setUnit(player, "fps", 8500);            // 250 ms a frame, from frame 2
  model.tick(player, 9000);
  expectEqual("four after the unit changed to fps", [0, true], [player.frame, player.playing]);
  model.setUnit(player, "mspf", 9000);           // 4 ms a frame
  model.tick(player, 9010);
  expectEqual("four after the unit changed to mspf", [2, true], [player.frame, player.playing]);
  model.act(player, "toggle", 9010);
  model.setUnit(player, "spf", 9500);
  expectEqual("four paused stays paused when the unit changes", [2, false], [player.frame, player.playing]);
}

// [animation, unit] -> the note of a player shown still ("" for one that plays).
const NOTES = [
  [["walk", "spf"], ""],
  [["still", "spf"], "Shown still: 0.000000 seconds per frame gives no positive finite duration."],
  [["still", "fps"], "Shown still: 0.000000 frames per second gives no positive finite duration."],
  [["inf", "mspf"], "Shown still: inf milliseconds per frame gives no positive finite duration."],
  [["back", "fps"], "Shown still: -1 frames per second gives no positive finite duration."],
];
for (const [[name, unit], note] of NOTES) expectEqual(name + "'s note in " + unit, note, model.stillNote(playerOf(name, unit), unit));

// [animation, steps] -> the frame under the onion skin (the one before; none when it is missing).
const ONIONS = [
  [["walk", []], null],
  [["walk", ["onion"]], 3],
  [["walk", ["onion", "forward"]], 0],
  [["walk", ["onion", "forward", "forward", "forward"]], null],    // frame 3: the one before, 2, is missing
  [["walk", ["onion", "onion"]], null],
  [["still", ["onion"]], null],                                    // one frame
];
for (const [[name, steps], frame] of ONIONS) {
  const player = playerOf(name);
  for (const step of steps) model.act(player, step, 0);
  expectEqual(name + "'s onion skin after " + JSON.stringify(steps), frame, model.onionFrame(player));
}

expectEqual("an empty range's player", null, model.newPlayer(DATA, 6));

// --- The address -----------------------------------------------------------------------------

// The address fragment -> what it asks for.
const FRAGMENTS = [
  ["", { animation: null, frame: null, zoom: null }],
  ["#", { animation: null, frame: null, zoom: null }],
  ["#frame=2", { animation: null, frame: 2, zoom: null }],
  ["#frame=-1", { animation: null, frame: -1, zoom: null }],
  ["#frame=2.5", { animation: null, frame: null, zoom: null }],
  ["#frame=x", { animation: null, frame: null, zoom: null }],
  ["#frame=", { animation: null, frame: null, zoom: null }],
  ["#animation=walk&frame=3", { animation: "walk", frame: 3, zoom: null }],
  ["#animation=a%26b%3Dc+d", { animation: "a&b=c d", frame: null, zoom: null }],
  ["#animation=%C3%A9t%C3%A9&zoom=2", { animation: "\u00e9t\u00e9", frame: null, zoom: "2" }],
  ["#zoom=fit", { animation: null, frame: null, zoom: "fit" }],
  ["#zoom=3", { animation: null, frame: null, zoom: null }],
  ["#zoom=8&frame=007", { animation: null, frame: 7, zoom: "8" }],
];
for (const [hash, asked] of FRAGMENTS) expectEqual("readFragment(" + JSON.stringify(hash) + ")", asked, model.readFragment(hash));

// What the address says of a player keeps a zoom the address chose, until the user chooses one.
{
  const settings = model.newSettings(null, "#zoom=2");
  const player = playerOf("walk");
  model.act(player, "forward", 0);
  expectEqual("the address with its zoom", "#animation=walk&frame=1&zoom=2", model.fragmentOf(player, settings));
  model.chooseSetting(settings, "zoom", "4");
  expectEqual("the address once a zoom is chosen", "#animation=walk&frame=1", model.fragmentOf(player, settings));
  expectEqual("what the page reads back", { animation: "walk", frame: 1, zoom: null },
    model.readFragment(model.fragmentOf(player, settings)));
}

// --- The settings ----------------------------------------------------------------------------

// [the settings kept, the address fragment] -> the settings, and those kept again.
const SETTINGS = [
  [[null, ""], [{ unit: "spf", zoom: "fit", background: "checker", savedZoom: "fit", zoomFromAddress: null },
    '{"unit":"spf","zoom":"fit","background":"checker"}']],
  [['{"unit":"fps","zoom":"4","background":"dark"}', ""],
    [{ unit: "fps", zoom: "4", background: "dark", savedZoom: "4", zoomFromAddress: null },
      '{"unit":"fps","zoom":"4","background":"dark"}']],
  [['{"unit":"xx","zoom":4,"background":"dark","other":1}', ""],      // not a choice: the default
    [{ unit: "spf", zoom: "fit", background: "dark", savedZoom: "fit", zoomFromAddress: null },
      '{"unit":"spf","zoom":"fit","background":"dark"}']],
  [["{not JSON", ""], [{ unit: "spf", zoom: "fit", background: "checker", savedZoom: "fit", zoomFromAddress: null },
    '{"unit":"spf","zoom":"fit","background":"checker"}']],
  [["null", ""], [{ unit: "spf", zoom: "fit", background: "checker", savedZoom: "fit", zoomFromAddress: null },
    '{"unit":"spf","zoom":"fit","background":"checker"}']],
  // The address's zoom is for this visit: the zoom kept stays.
  [['{"unit":"mspf","zoom":"1","background":"light"}', "#zoom=8&frame=1"],
    [{ unit: "mspf", zoom: "8", background: "light", savedZoom: "1", zoomFromAddress: "8" },
      '{"unit":"mspf","zoom":"1","background":"light"}']],
  [[null, "#zoom=9"], [{ unit: "spf", zoom: "fit", background: "checker", savedZoom: "fit", zoomFromAddress: null },
    '{"unit":"spf","zoom":"fit","background":"checker"}']],
];
for (const [[kept, hash], [settings, keptAgain]] of SETTINGS) {
  const made = model.newSettings(kept, hash);
  expectEqual("newSettings(" + JSON.stringify(kept) + ", " + JSON.stringify(hash) + ")", [settings, keptAgain],
    [made, model.keptSettings(made)]);
}

// [the setting chosen, its value] on settings from '{"unit":"fps","zoom":"1"}' and "#zoom=8" -> those kept.
const CHOSEN = [
  [["unit", "mspf"], ['{"unit":"mspf","zoom":"1","background":"checker"}', "8"]],
  [["background", "dark"], ['{"unit":"fps","zoom":"1","background":"dark"}', "8"]],
  [["zoom", "2"], ['{"unit":"fps","zoom":"2","background":"checker"}', "2"]],
];
for (const [[key, value], [kept, zoom]] of CHOSEN) {
  const settings = model.newSettings('{"unit":"fps","zoom":"1"}', "#zoom=8");
  model.chooseSetting(settings, key, value);
  expectEqual("the settings kept after choosing " + key + " " + value, [kept, zoom],
    [model.keptSettings(settings), settings.zoom]);
}

// --- The frames read -------------------------------------------------------------------------

// Steps [size k w h] or [missing k] on walk (its frame 2 missing from the start) ->
// [the last step's result, frames read, the size shown, the zoom that fits, missing frames].
const READS = [
  [[], [undefined, 1, null, 8, [false, false, true, false]]],
  [[["size", 0, 16, 16]], [true, 2, "16x16", 8, [false, false, true, false]]],
  [[["size", 0, 16, 16], ["size", 0, 16, 16]], [false, 2, "16x16", 8, [false, false, true, false]]],
  [[["size", 0, 16, 16], ["size", 1, 40, 10]], [true, 3, "sizes differ", 4, [false, false, true, false]]],
  [[["size", 0, 40, 10], ["size", 1, 16, 16], ["size", 3, 40, 10]], [true, 4, "sizes differ", 4, [false, false, true, false]]],
  [[["size", 0, 300, 2]], [true, 2, "300x2", 1, [false, false, true, false]]],
  [[["size", 2, 16, 16]], [false, 1, null, 8, [false, false, true, false]]],       // a missing frame stays missing
  [[["missing", 2]], [false, 1, null, 8, [false, false, true, false]]],
  [[["missing", 3]], [true, 2, null, 8, [false, false, true, true]]],
  [[["missing", 3], ["missing", 3]], [false, 2, null, 8, [false, false, true, true]]],
  [[["size", 1, 64, 64], ["missing", 1]], [true, 2, "64x64", 4, [false, true, true, false]]],   // read once
  [[["missing", 0], ["size", 0, 16, 16]], [false, 2, null, 8, [true, false, true, false]]],
];
const fit = model.newSettings(null, "");
for (const [steps, expected] of READS) {
  const player = playerOf("walk");
  let result;
  for (const [step, k, width, height] of steps)
    result = step === "size" ? model.noteSize(player, k, width, height) : model.noteMissing(player, k);
  expectEqual("walk's frames read after " + JSON.stringify(steps), expected,
    [result, player.read, player.size, model.zoomOf(player, fit), player.missing]);
}
// A zoom chosen is the zoom, whatever the frames' widths.
{
  const player = playerOf("walk");
  model.noteSize(player, 0, 300, 2);
  const settings = model.newSettings('{"zoom":"2"}', "");
  expectEqual("the zoom chosen", 2, model.zoomOf(player, settings));
  model.chooseSetting(settings, "zoom", "fit");
  expectEqual("the zoom that fits, chosen", 1, model.zoomOf(player, settings));
}

// The page's data: a frame's name, its address and whether it was found.
expectEqual("the frames of walk", [["w0.png", "w0.png", true], ["w2.png", "w2.png", false], ["w 3.png", "w%203.png", true]],
  [10, 12, 13].map((k) => [model.frameName(DATA, k), model.frameUrl(DATA, k), model.frameFound(DATA, k)]));

for (const failure of failures) console.log("FAIL " + failure);
console.log((rows - failures.length) + " of " + rows + " right");
process.exit(failures.length ? 1 : 0);
