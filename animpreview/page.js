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

  const players = [];
  for (const section of document.querySelectorAll("section.animation")) {
    const data = animations[Number(section.dataset.index)];
    if (!data || data.frames.length === 0) continue;
    const stage = section.querySelector(".player .stage");
    const player = {
      data: data,
      count: data.frames.length,
      img: stage.querySelector("img"),
      stage: stage,
      missingName: stage.querySelector(".missing-name"),
      note: section.querySelector(".note"),
      playButton: section.querySelector(".play"),
      position: section.querySelector(".position"),
      strip: Array.from(section.querySelectorAll(".strip-frame")),
      missing: data.frames.map((frame) => !frame[2]),
      frame: 0,
      playing: false,
      milliseconds: NaN,
      start: 0,
      startFrame: 0,
      timer: 0,
    };
    player.strip.forEach((item, k) => {
      const stripStage = item.querySelector(".stage");
      watchFrame(stripStage.querySelector("img"), () => {
        player.missing[k] = true;
        stripStage.classList.add("missing");
        if (player.frame === k) show(player, k);
      });
    });
    player.img.addEventListener("load", () => fitToZoom(player.img));
    player.img.addEventListener("error", () => {
      const k = player.data.frames.findIndex((frame) => frame[0] === player.img.getAttribute("src"));
      if (k >= 0) player.missing[k] = true;
      if (k === player.frame) show(player, k);
    });
    section.querySelector(".step-back").addEventListener("click", () => step(player, -1));
    section.querySelector(".step-forward").addEventListener("click", () => step(player, 1));
    player.playButton.addEventListener("click", () => {
      if (player.playing) pause(player); else play(player);
    });
    players.push(player);
  }

  function show(player, k) {
    const frame = player.data.frames[k];
    player.frame = k;
    if (player.img.getAttribute("src") !== frame[0]) player.img.setAttribute("src", frame[0]);
    player.img.alt = frame[1];
    player.missingName.textContent = frame[1];
    player.stage.classList.toggle("missing", player.missing[k]);
    player.strip.forEach((item, i) => item.classList.toggle("current", i === k));
    const global = player.strip[k].querySelector(".caption b").textContent;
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
      const seconds = secondsPerFrame[settings.unit](Number(player.data.number));
      player.milliseconds = seconds * 1000;
      const still = !canPlay(player);
      player.note.hidden = !still;
      player.note.textContent = still ? "Shown still: " + player.data.number + " " + unitNames[settings.unit]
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
      if (name !== null && player.img.dataset.animation !== name) continue;
      pause(player);
      show(player, ((k % player.count) + player.count) % player.count);
    }
  }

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
