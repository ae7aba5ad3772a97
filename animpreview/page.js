// The player: builds every animation's section from the `frames` and
// `animations` tables that the page holds before this script, then plays.
// frames[k] is the frame of global index k: its name, when the page loads it
// by that very name and the file was found, or [name, url, found (1 or 0)].
// animations[i] is [name, first, last, number]: the inclusive range of its
// frames' global indices (last = first - 1 when it is empty).
(function () {
  const settingsKey = "animpreview.settings";
  const secondsPerFrame = {
    spf: (number) => number,
    fps: (number) => 1 / number,
    mspf: (number) => number / 1000,
  };
  const unitNames = { spf: "seconds per frame", fps: "frames per second", mspf: "milliseconds per frame" };
  const choices = { unit: ["spf", "fps", "mspf"], zoom: ["1", "2", "4", "8"], background: ["checker", "dark", "light"] };
  const settings = { unit: "spf", zoom: "1", background: "checker" };
  try {
    const saved = JSON.parse(window.localStorage.getItem(settingsKey) || "{}");
    for (const key in settings)
      if (choices[key].includes(saved[key])) settings[key] = saved[key];
  } catch (error) { /* no storage: the defaults */ }

  function saveSettings() {
    try { window.localStorage.setItem(settingsKey, JSON.stringify(settings)); } catch (error) { /* not kept */ }
  }

  function frameName(k) { return typeof frames[k] === "string" ? frames[k] : frames[k][0]; }
  function frameUrl(k) { return typeof frames[k] === "string" ? frames[k] : frames[k][1]; }
  function frameFound(k) { return typeof frames[k] === "string" || frames[k][2] === 1; }

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A frame over its background, with the box shown in its place when the file is missing.
  function makeStage(k) {
    const stage = element("div", frameFound(k) ? "stage" : "stage missing");
    const img = element("img", "frame");
    img.setAttribute("src", frameUrl(k));
    img.alt = frameName(k);
    const box = element("span", "missing-box", "missing");
    box.append(element("br"), element("span", "missing-name", frameName(k)));
    stage.append(img, box);
    return stage;
  }

  function makeButton(className, text, title) {
    const button = element("button", className, text);
    button.type = "button";
    if (title) button.title = title;
    return button;
  }

  function fitToZoom(img) {
    if (img.naturalWidth > 0) {
      img.style.width = img.naturalWidth * Number(settings.zoom) + "px";
      img.style.height = img.naturalHeight * Number(settings.zoom) + "px";
    }
  }

  function watchFrame(img, onMissing) {
    img.addEventListener("load", () => fitToZoom(img));
    img.addEventListener("error", onMissing);
    if (img.complete) {
      if (img.naturalWidth === 0) onMissing(); else fitToZoom(img);
    }
  }

  // The section of animations[index], and its player (null when its range is empty).
  function makeAnimation(index, parent) {
    const [name, first, last, number] = animations[index];
    const section = element("section", "animation");
    section.dataset.index = String(index);
    const heading = element("h2");
    heading.append(element("span", "animation-name", name), " ", element("span", "animation-number", number));
    section.append(heading);
    parent.append(section);
    if (last < first) {
      section.append(element("p", "empty", "No frames: the range " + first + " to " + last + " is empty."));
      return null;
    }
    const note = element("p", "note");
    note.hidden = true;
    const stage = makeStage(first);
    const img = stage.querySelector("img");
    img.dataset.animation = name;
    const playButton = makeButton("play", "Pause");
    const back = makeButton("step-back", "\u25C0\u25AE", "Previous frame");
    const forward = makeButton("step-forward", "\u25AE\u25B6", "Next frame");
    const position = element("span", "position");
    const controls = element("div", "controls");
    controls.append(back, playButton, forward, " ", position);
    const playerBox = element("div", "player");
    playerBox.append(stage, controls);
    const strip = element("ol", "strip");
    section.append(note, playerBox, strip);

    const count = last - first + 1;
    const player = {
      name: name,
      number: number,
      first: first,
      count: count,
      img: img,
      stage: stage,
      missingName: stage.querySelector(".missing-name"),
      note: note,
      playButton: playButton,
      position: position,
      strip: [],
      missing: [],
      frame: 0,
      playing: false,
      milliseconds: NaN,
      start: 0,
      startFrame: 0,
      timer: 0,
    };
    for (let k = 0; k < count; ++k) {
      const item = element("li", "strip-frame");
      item.dataset.frame = String(k);
      const stripStage = makeStage(first + k);
      const caption = element("span", "caption");
      caption.append(element("b", "", String(first + k)), " " + frameName(first + k));
      item.append(stripStage, caption);
      strip.append(item);
      player.strip.push(item);
      player.missing.push(!frameFound(first + k));
      watchFrame(stripStage.querySelector("img"), () => {
        player.missing[k] = true;
        stripStage.classList.add("missing");
        if (player.frame === k) show(player, k);
      });
    }
    img.addEventListener("load", () => fitToZoom(img));
    img.addEventListener("error", () => {
      const src = img.getAttribute("src");
      let k = 0;
      while (k < count && frameUrl(first + k) !== src) ++k;
      if (k < count) player.missing[k] = true;
      if (k === player.frame) show(player, k);
    });
    back.addEventListener("click", () => step(player, -1));
    forward.addEventListener("click", () => step(player, 1));
    playButton.addEventListener("click", () => {
      if (player.playing) pause(player); else play(player);
    });
    return player;
  }

  function show(player, k) {
    const global = player.first + k;
    player.frame = k;
    if (player.img.getAttribute("src") !== frameUrl(global)) player.img.setAttribute("src", frameUrl(global));
    player.img.alt = frameName(global);
    player.missingName.textContent = frameName(global);
    player.stage.classList.toggle("missing", player.missing[k]);
    player.strip.forEach((item, i) => item.classList.toggle("current", i === k));
    player.position.textContent = "frame " + k + " of " + player.count + " (global " + global + ")";
  }

  function tick(player) {
    const elapsed = performance.now() - player.start;
    const steps = Math.floor(elapsed / player.milliseconds + 1e-6);
    show(player, (player.startFrame + steps) % player.count);
    const next = player.start + (steps + 1) * player.milliseconds;
    player.timer = window.setTimeout(() => tick(player), Math.max(next - performance.now(), 10));
  }

  function canPlay(player) {
    return Number.isFinite(player.milliseconds) && player.milliseconds > 0;
  }

  function play(player) {
    window.clearTimeout(player.timer);
    player.playing = canPlay(player);
    player.playButton.textContent = player.playing ? "Pause" : "Play";
    if (!player.playing) return;
    player.start = performance.now();
    player.startFrame = player.frame;
    tick(player);
  }

  function pause(player) {
    window.clearTimeout(player.timer);
    player.playing = false;
    player.playButton.textContent = "Play";
  }

  function step(player, by) {
    pause(player);
    show(player, (player.frame + by + player.count) % player.count);
  }

  function applyUnit() {
    for (const player of players) {
      const seconds = secondsPerFrame[settings.unit](Number(player.number));
      player.milliseconds = seconds * 1000;
      const still = !canPlay(player);
      player.note.hidden = !still;
      player.note.textContent = still ? "Shown still: " + player.number + " " + unitNames[settings.unit]
        + " gives no positive finite duration." : "";
      player.playButton.disabled = still;
      if (still) pause(player); else if (player.playing) play(player);
    }
  }

  function applyZoom() {
    for (const img of document.querySelectorAll("img.frame")) fitToZoom(img);
  }

  function applyBackground() {
    document.body.dataset.background = settings.background;
  }

  // "#frame=K" stops every player on its frame K, "#animation=NAME&frame=K" that one.
  function applyFragment() {
    const fragment = new URLSearchParams(window.location.hash.slice(1));
    const text = fragment.get("frame");
    if (text === null || !/^-?[0-9]+$/.test(text)) return;
    const k = Number(text);
    const name = fragment.get("animation");
    for (const player of players) {
      if (name !== null && player.name !== name) continue;
      pause(player);
      show(player, ((k % player.count) + player.count) % player.count);
    }
  }

  const players = [];
  const main = document.querySelector("main");
  const sections = document.createDocumentFragment();
  for (let index = 0; index < animations.length; ++index) {
    const player = makeAnimation(index, sections);
    if (player) players.push(player);
  }
  main.prepend(sections);

  const appliers = { unit: applyUnit, zoom: applyZoom, background: applyBackground };
  for (const key in appliers) {
    const select = document.getElementById(key);
    select.value = settings[key];
    select.addEventListener("change", () => {
      settings[key] = select.value;
      saveSettings();
      appliers[key]();
    });
  }

  applyBackground();
  for (const player of players) {
    show(player, 0);
    player.playing = true;
  }
  applyUnit();
  applyFragment();
  window.addEventListener("hashchange", applyFragment);
})();
