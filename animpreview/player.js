// The players' model: what each player shows and does, as plain records that
// the page's view draws from, changed by the functions here alone. Nothing
// here touches the page, the clock or the storage: the time is handed in.
// Under Node.js the same file is a module of these functions, for the tests.
const playerModel = (function () {
  // The page's data (the page's `frames` and `animations` tables, in one
  // object): frames[k] is the frame of global index k, its name when the page
  // loads it by that very name and the file was found, else [name, url,
  // found (1 or 0)]; animations[i] is [name, first, last, number], the
  // inclusive range of its frames' global indices (last = first - 1: empty).
  function frameName(data, k) { const f = data.frames[k]; return typeof f === "string" ? f : f[0]; }
  function frameUrl(data, k) { const f = data.frames[k]; return typeof f === "string" ? f : f[1]; }
  function frameFound(data, k) { const f = data.frames[k]; return typeof f === "string" || f[2] === 1; }

  // The frame (0 to count - 1) that a player shows `elapsed` milliseconds after
  // it started playing on `startFrame`, at `milliseconds` per frame: the start
  // frame before any time has passed, and always when the duration is not a
  // positive finite number or there are no frames (0 then).
  function frameAt(elapsed, milliseconds, count, startFrame) {
    if (!(count > 0)) return 0;
    const start = ((Math.trunc(startFrame) % count) + count) % count;
    if (!(elapsed > 0) || !(milliseconds > 0) || !Number.isFinite(milliseconds) || !Number.isFinite(elapsed))
      return start;
    const steps = Math.floor(elapsed / milliseconds + 1e-7);
    return (start + (steps % count)) % count;
  }

  // The time after the start at which the frame shown at `elapsed` gives way to
  // the next, at `milliseconds` per frame; Infinity when it never does.
  function nextChangeAt(elapsed, milliseconds) {
    if (!(milliseconds > 0) || !Number.isFinite(milliseconds)) return Infinity;
    const steps = elapsed > 0 ? Math.floor(elapsed / milliseconds + 1e-7) : 0;
    return (steps + 1) * milliseconds;
  }

  // The largest of 8, 4, 2 and 1 that shows a frame `width` pixels wide in no
  // more than 256 pixels (1 for wider frames, 8 when the width is unknown: 0).
  function fittingZoom(width) {
    for (const zoom of [8, 4, 2]) if (width * zoom <= 256) return zoom;
    return 1;
  }

  // --- The settings ------------------------------------------------------------

  const choices = { unit: ["spf", "fps", "mspf"], zoom: ["fit", "1", "2", "4", "8"],
    background: ["checker", "dark", "light"] };
  const secondsPerFrame = { spf: (number) => number, fps: (number) => 1 / number, mspf: (number) => number / 1000 };
  const unitNames = { spf: "seconds per frame", fps: "frames per second", mspf: "milliseconds per frame" };

  // The page's settings: those kept in `keptText` (the JSON that keptSettings
  // makes; each one missing or not a choice at its default, all of them when
  // the text is no such JSON), the zoom of the address fragment `hash` over
  // the kept one for this visit. savedZoom is the zoom to keep;
  // zoomFromAddress the address's (null without one), which stays in it.
  function newSettings(keptText, hash) {
    const settings = { unit: "spf", zoom: "fit", background: "checker", savedZoom: "fit", zoomFromAddress: null };
    try {
      const kept = JSON.parse(keptText || "{}");
      for (const key in choices) if (choices[key].includes(kept[key])) settings[key] = kept[key];
    } catch (error) { /* the defaults */ }
    settings.savedZoom = settings.zoom;
    settings.zoomFromAddress = readFragment(hash).zoom;
    if (settings.zoomFromAddress !== null) settings.zoom = settings.zoomFromAddress;
    return settings;
  }

  // Sets the setting `key` to the user's choice `value`; a zoom chosen so is
  // kept and leaves the address.
  function chooseSetting(settings, key, value) {
    settings[key] = value;
    if (key === "zoom") { settings.savedZoom = value; settings.zoomFromAddress = null; }
  }

  // The JSON text of the settings to keep for the next visits.
  function keptSettings(settings) {
    return JSON.stringify({ unit: settings.unit, zoom: settings.savedZoom, background: settings.background });
  }

  // --- The address -------------------------------------------------------------

  // What an address fragment ("#animation=NAME&frame=K&zoom=Z", each part
  // optional) asks for: { animation, frame, zoom }, each null when absent or
  // not one (a frame is a whole decimal number, a zoom one of the choices).
  function readFragment(hash) {
    const fragment = new URLSearchParams(String(hash || "").replace(/^#/, ""));
    const frame = fragment.get("frame");
    const zoom = fragment.get("zoom");
    return { animation: fragment.get("animation"),
      frame: frame !== null && /^-?[0-9]+$/.test(frame) ? Number(frame) : null,
      zoom: choices.zoom.includes(zoom) ? zoom : null };
  }

  // The address fragment that names the player and, while it is paused, its
  // frame, so that a link or a reload shows the same; the address's zoom stays.
  function fragmentOf(player, settings) {
    const fragment = new URLSearchParams();
    fragment.set("animation", player.name);
    if (!player.playing) fragment.set("frame", String(player.frame));
    if (settings.zoomFromAddress !== null) fragment.set("zoom", settings.zoomFromAddress);
    return "#" + fragment.toString();
  }

  // --- A player ----------------------------------------------------------------

  // The player of data.animations[index], playing from its frame 0 but with
  // no duration until setUnit gives it one; null when its range is empty.
  // missing[k] and sized[k] say whether its frame k is known missing or its
  // size read; `read` counts the frames of either kind, `size` is "WxH",
  // "sizes differ" or null, `widest` the widest frame's width read (0: none).
  function newPlayer(data, index) {
    const [name, first, last, number] = data.animations[index];
    if (last < first) return null;
    const player = { index: index, name: name, number: number, first: first, count: last - first + 1,
      frame: 0, playing: true, start: 0, startFrame: 0, milliseconds: NaN, onionSkin: false,
      missing: [], sized: [], read: 0, size: null, widest: 0 };
    for (let k = 0; k < player.count; ++k) player.missing.push(!frameFound(data, first + k));
    player.read = player.missing.filter((missing) => missing).length;
    return player;
  }

  function canPlay(player) { return Number.isFinite(player.milliseconds) && player.milliseconds > 0; }

  // Gives the player its duration in `unit`: still when it is no positive
  // finite one; a playing player plays on from its frame at the time `now`.
  function setUnit(player, unit, now) {
    player.milliseconds = secondsPerFrame[unit](Number(player.number)) * 1000;
    if (!canPlay(player)) pause(player); else if (player.playing) play(player, now);
  }

  // The player's note when it is shown still in `unit`, else "".
  function stillNote(player, unit) {
    return canPlay(player) ? "" : "Shown still: " + player.number + " " + unitNames[unit]
      + " gives no positive finite duration.";
  }

  // Plays from the frame shown, from the time `now`; a player that cannot
  // play (no duration) is paused instead.
  function play(player, now) {
    player.playing = canPlay(player);
    if (!player.playing) return;
    player.start = now;
    player.startFrame = player.frame;
  }

  function pause(player) { player.playing = false; }

  // Stops the player on its frame k, taken round its frames.
  function stopAt(player, k) {
    pause(player);
    player.frame = ((k % player.count) + player.count) % player.count;
  }

  // Moves the player's frame on to that of the time `now`, while it plays;
  // the milliseconds until it changes next (at least 1), Infinity when paused.
  function tick(player, now) {
    if (!player.playing) return Infinity;
    const elapsed = now - player.start;
    player.frame = frameAt(elapsed, player.milliseconds, player.count, player.startFrame);
    return Math.max(nextChangeAt(elapsed, player.milliseconds) - elapsed, 1);
  }

  // The action of a key pressed on a player, or null for a key it leaves.
  const keyActions = new Map([[" ", "toggle"], ["ArrowLeft", "back"], ["ArrowRight", "forward"], ["Home", "first"]]);
  function keyAction(key, altKey, ctrlKey, metaKey) {
    return altKey || ctrlKey || metaKey ? null : keyActions.get(key) || null;
  }

  // Does `action` at the time `now`: "toggle" (play or pause; nothing when it
  // cannot play), "first", "back", "forward" (stop on that frame), "frame"
  // (stop on frame k), "onion" (the onion skin on or off). True when the
  // address is to follow the player, false when nothing it names changed.
  function act(player, action, now, k) {
    if (action === "toggle") {
      if (player.playing) pause(player); else if (canPlay(player)) play(player, now); else return false;
    } else if (action === "first") stopAt(player, 0);
    else if (action === "back") stopAt(player, player.frame - 1);
    else if (action === "forward") stopAt(player, player.frame + 1);
    else if (action === "frame") stopAt(player, k);
    else if (action === "onion") { player.onionSkin = !player.onionSkin; return false; }
    else return false;
    return true;
  }

  // The frame under the onion skin (the one before, round its frames), or
  // null when none shows: the skin off, one frame, or that frame missing.
  function onionFrame(player) {
    const previous = (player.frame + player.count - 1) % player.count;
    return player.onionSkin && player.count > 1 && !player.missing[previous] ? previous : null;
  }

  // The zoom the player shows its frames at: the chosen one, else the one
  // that fits its widest frame read so far.
  function zoomOf(player, settings) {
    return settings.zoom === "fit" ? fittingZoom(player.widest) : Number(settings.zoom);
  }

  // Notes the natural size of the player's frame k; false when it was
  // already read (sized or missing), and nothing changes.
  function noteSize(player, k, width, height) {
    if (player.sized[k] || player.missing[k]) return false;
    player.sized[k] = true;
    ++player.read;
    const size = width + "x" + height;
    player.size = player.size === null || player.size === size ? size : "sizes differ";
    player.widest = Math.max(player.widest, width);
    return true;
  }

  // Notes that the player's frame k does not load; false when it was known.
  function noteMissing(player, k) {
    if (player.missing[k]) return false;
    player.missing[k] = true;
    if (!player.sized[k]) ++player.read;
    return true;
  }

  return { frameName, frameUrl, frameFound, frameAt, nextChangeAt, fittingZoom, choices, newSettings,
    chooseSetting, keptSettings, readFragment, fragmentOf, newPlayer, canPlay, setUnit, stillNote, play, pause,
    stopAt, tick, keyAction, act, onionFrame, zoomOf, noteSize, noteMissing };
})();

if (typeof module === "object" && module.exports) module.exports = playerModel;
