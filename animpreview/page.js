// The player: builds every animation's section from the `frames` and
// `animations` tables that the page holds before this script, then plays.
// frames[k] is the frame of global index k: its name, when the page loads it
// by that very name and the file was found, or [name, url, found (1 or 0)].
// animations[i] is [name, first, last, number]: the inclusive range of its
// frames' global indices (last = first - 1 when it is empty).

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

if (typeof module === "object" && module.exports) module.exports = { frameAt, nextChangeAt, fittingZoom };

if (typeof document === "object") (function () {
  const settingsKey = "animpreview.settings";
  const sectionsAtOnce = 4;
  const stripFramesAtOnce = 128;
  const probesAtOnce = 4;
  const framesProbed = 256;
  const secondsPerFrame = {
    spf: (number) => number,
    fps: (number) => 1 / number,
    mspf: (number) => number / 1000,
  };
  const unitNames = { spf: "seconds per frame", fps: "frames per second", mspf: "milliseconds per frame" };
  const choices = { unit: ["spf", "fps", "mspf"], zoom: ["fit", "1", "2", "4", "8"],
    background: ["checker", "dark", "light"] };
  const settings = { unit: "spf", zoom: "fit", background: "checker" };
  // Where the settings are kept: the browser's local storage, unless a test
  // has set window.animpreviewStorage ({getItem, setItem}) before the page.
  function storage() { return window.animpreviewStorage || window.localStorage; }
  try {
    const saved = JSON.parse(storage().getItem(settingsKey) || "{}");
    for (const key in settings)
      if (choices[key].includes(saved[key])) settings[key] = saved[key];
  } catch (error) { /* no storage: the defaults */ }

  // The time and timers the players go by: the browser's, unless a test has
  // set window.animpreviewClock ({now, setTimeout, clearTimeout}) before the page.
  const clock = window.animpreviewClock || {
    now: () => performance.now(),
    setTimeout: (run, milliseconds) => window.setTimeout(run, milliseconds),
    clearTimeout: (timer) => window.clearTimeout(timer),
  };
  const watchesView = typeof IntersectionObserver === "function";

  // The zoom to keep in storage: a #zoom= in the address is for that visit alone.
  let savedZoom = settings.zoom;

  function saveSettings() {
    const kept = Object.assign({}, settings, { zoom: savedZoom });
    try { storage().setItem(settingsKey, JSON.stringify(kept)); } catch (error) { /* not kept */ }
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
  function makeStage(k, lazy) {
    const stage = element("div", frameFound(k) ? "stage" : "stage missing");
    const img = element("img", "frame");
    if (lazy) img.loading = "lazy";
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
    button.title = title;
    return button;
  }

  // The zoom the player shows its frames at: the chosen one, else the one
  // that fits its widest frame known so far.
  function zoomOf(player) {
    return settings.zoom === "fit" ? fittingZoom(player.widest) : Number(settings.zoom);
  }

  function fitToZoom(img, zoom) {
    if (img.naturalWidth > 0) {
      img.style.width = img.naturalWidth * zoom + "px";
      img.style.height = img.naturalHeight * zoom + "px";
      keepPinned();
    }
  }

  function fitPlayer(player) {
    const zoom = zoomOf(player);
    player.zoomShown.textContent = zoom + "\u00D7";
    fitToZoom(player.img, zoom);
    fitToZoom(player.onion, zoom);
    for (const item of player.strip) fitToZoom(item.querySelector("img"), zoom);
  }

  // Counts one more of the player's frames read (sized or found missing).
  function noteRead(player) {
    ++player.read;
    player.sizeShown.title = "sizes read from " + player.read + " of " + player.count + " frames";
  }

  // Notes the natural size of the player's frame k, once known.
  function noteSize(player, k, width, height) {
    if (player.sized[k] || player.missing[k]) return;
    player.sized[k] = true;
    noteRead(player);
    const size = width + "x" + height;
    if (player.size === null) player.size = size;
    else if (player.size !== size) player.size = "sizes differ";
    player.sizeShown.textContent = player.size;
    if (width > player.widest) {
      const before = zoomOf(player);
      player.widest = width;
      if (zoomOf(player) !== before) fitPlayer(player);
    }
  }

  function noteMissing(player, k) {
    if (player.missing[k]) return;
    player.missing[k] = true;
    keepPinned();
    if (!player.sized[k]) noteRead(player);
    const item = player.strip[k];
    if (item) item.firstChild.classList.add("missing");
    if (player.frame === k) show(player, k);
  }

  // Loads the player's first frames (up to framesProbed), a few at a time,
  // for their sizes and whether they load: once, when the player first comes
  // into view. The others are read as the player and its strip load them.
  function probeFrames(player) {
    if (player.probing) return;
    player.probing = true;
    let next = 0;
    function probeNext() {
      if (next >= Math.min(player.count, framesProbed)) return;
      const k = next++;
      if (player.sized[k] || player.missing[k]) { probeNext(); return; }
      const probe = new Image();
      probe.onload = () => {
        if (probe.naturalWidth > 0) noteSize(player, k, probe.naturalWidth, probe.naturalHeight);
        else noteMissing(player, k);
        probeNext();
      };
      probe.onerror = () => { noteMissing(player, k); probeNext(); };
      probe.src = frameUrl(player.first + k);
    }
    for (let i = 0; i < probesAtOnce; ++i) probeNext();
  }

  function watchFrame(player, k, img) {
    img.addEventListener("load", () => {
      if (img.naturalWidth > 0) {
        fitToZoom(img, zoomOf(player));
        noteSize(player, k, img.naturalWidth, img.naturalHeight);
      } else {
        noteMissing(player, k);
      }
    });
    img.addEventListener("error", () => noteMissing(player, k));
  }

  // Adds the next frames to the player's strip; its last item, while frames
  // remain, is a marker that adds more once it comes near the view.
  function growStrip(player) {
    if (player.more) player.more.remove();
    const end = Math.min(player.count, player.strip.length + stripFramesAtOnce);
    const zoom = zoomOf(player);
    const items = document.createDocumentFragment();
    for (let k = player.strip.length; k < end; ++k) {
      const global = player.first + k;
      const item = element("li", "strip-frame");
      item.dataset.frame = String(k);
      const stripStage = makeStage(global, true);
      if (player.missing[k]) stripStage.classList.add("missing");
      const caption = element("span", "caption");
      caption.append(element("b", "", String(global)), " " + frameName(global));
      item.append(stripStage, caption);
      items.append(item);
      player.strip.push(item);
      const img = stripStage.firstChild;
      watchFrame(player, k, img);
      if (img.complete && img.naturalWidth > 0) fitToZoom(img, zoom);
    }
    player.stripList.append(items);
    if (player.current >= 0 && player.current < end) player.strip[player.current].classList.add("current");
    if (end < player.count) {
      player.more = element("li", "strip-more", (player.count - end) + " more frames");
      player.stripList.append(player.more);
      if (watchesView) { stripWatch.observe(player.more); } else growStrip(player);
    } else {
      player.more = null;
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
    section.tabIndex = 0;
    const note = element("p", "note");
    note.hidden = true;
    const stage = makeStage(first, false);
    const img = stage.querySelector("img");
    img.dataset.animation = name;
    const onion = element("img", "onion");
    onion.alt = "";
    onion.hidden = true;
    stage.prepend(onion);
    const playButton = makeButton("play", "Pause", "Play or pause (space)");
    const toFirst = makeButton("first", "\u25AE\u25C0\u25C0", "First frame (Home)");
    const back = makeButton("step-back", "\u25C0\u25AE", "Previous frame (left arrow)");
    const forward = makeButton("step-forward", "\u25AE\u25B6", "Next frame (right arrow)");
    const onionButton = makeButton("onion-skin", "Onion skin", "Show the previous frame faintly under the current one");
    onionButton.setAttribute("aria-pressed", "false");
    const position = element("span", "position");
    const sizeShown = element("span", "size");
    const zoomShown = element("span", "zoom-shown");
    const controls = element("div", "controls");
    controls.append(toFirst, back, playButton, forward, onionButton, " ", position, " ", sizeShown, " ", zoomShown);
    const playerBox = element("div", "player");
    playerBox.append(stage, controls);
    const stripList = element("ol", "strip");
    section.append(note, playerBox, stripList);

    const count = last - first + 1;
    const player = {
      name: name,
      number: number,
      first: first,
      count: count,
      section: section,
      img: img,
      onion: onion,
      stage: stage,
      missingName: stage.querySelector(".missing-name"),
      note: note,
      playButton: playButton,
      onionButton: onionButton,
      position: position,
      sizeShown: sizeShown,
      zoomShown: zoomShown,
      stripList: stripList,
      strip: [],
      more: null,
      missing: [],
      sized: [],
      size: null,
      read: 0,
      widest: 0,
      probing: false,
      frame: 0,
      current: -1,
      onionSkin: false,
      playing: false,
      inView: !watchesView,
      milliseconds: NaN,
      start: 0,
      startFrame: 0,
      timer: null,
    };
    for (let k = 0; k < count; ++k) player.missing.push(!frameFound(first + k));
    player.read = player.missing.filter((missing) => missing).length - 1;
    noteRead(player);
    img.addEventListener("load", () => {
      const k = player.frame;
      if (img.getAttribute("src") !== frameUrl(first + k)) return;
      if (img.naturalWidth > 0) {
        fitToZoom(img, zoomOf(player));
        noteSize(player, k, img.naturalWidth, img.naturalHeight);
      } else {
        noteMissing(player, k);
      }
    });
    img.addEventListener("error", () => {
      if (img.getAttribute("src") === frameUrl(first + player.frame)) noteMissing(player, player.frame);
    });
    onion.addEventListener("load", () => fitToZoom(onion, zoomOf(player)));
    zoomShown.textContent = zoomOf(player) + "\u00D7";
    growStrip(player);
    stripList.addEventListener("click", (event) => {
      const item = event.target.closest("li.strip-frame");
      if (!item) return;
      pause(player);
      show(player, Number(item.dataset.frame));
      section.focus({ preventScroll: true });
      followInAddress(player);
    });
    toFirst.addEventListener("click", () => goTo(player, 0));
    back.addEventListener("click", () => goTo(player, player.frame - 1));
    forward.addEventListener("click", () => goTo(player, player.frame + 1));
    playButton.addEventListener("click", () => togglePlay(player));
    onionButton.addEventListener("click", () => {
      player.onionSkin = !player.onionSkin;
      onionButton.setAttribute("aria-pressed", String(player.onionSkin));
      show(player, player.frame);
    });
    section.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (event.key === " ") togglePlay(player);
      else if (event.key === "ArrowLeft") goTo(player, player.frame - 1);
      else if (event.key === "ArrowRight") goTo(player, player.frame + 1);
      else if (event.key === "Home") goTo(player, 0);
      else return;
      event.preventDefault();
    });
    return player;
  }

  // Shows the player's frame k: changes the strip's previous and current frames only.
  function show(player, k) {
    const global = player.first + k;
    player.frame = k;
    if (player.img.getAttribute("src") !== frameUrl(global)) player.img.setAttribute("src", frameUrl(global));
    player.img.alt = frameName(global);
    player.missingName.textContent = frameName(global);
    player.stage.classList.toggle("missing", player.missing[k]);
    if (player.current !== k) {
      if (player.current >= 0 && player.current < player.strip.length)
        player.strip[player.current].classList.remove("current");
      if (k < player.strip.length) player.strip[k].classList.add("current");
      player.current = k;
    }
    const previous = (k + player.count - 1) % player.count;
    const onionShown = player.onionSkin && player.count > 1 && !player.missing[previous];
    player.onion.hidden = !onionShown;
    if (onionShown && player.onion.getAttribute("src") !== frameUrl(player.first + previous))
      player.onion.setAttribute("src", frameUrl(player.first + previous));
    player.position.textContent = "frame " + k + " of " + player.count + " (global " + global + ")";
  }

  function canPlay(player) {
    return Number.isFinite(player.milliseconds) && player.milliseconds > 0;
  }

  function stopTimer(player) {
    if (player.timer !== null) clock.clearTimeout(player.timer);
    player.timer = null;
  }

  // Shows the frame of the present time and waits for the next change, while
  // the player plays and is in view.
  function tick(player) {
    player.timer = null;
    if (!player.playing || !player.inView) return;
    const elapsed = clock.now() - player.start;
    show(player, frameAt(elapsed, player.milliseconds, player.count, player.startFrame));
    const wait = nextChangeAt(elapsed, player.milliseconds) - elapsed;
    player.timer = clock.setTimeout(() => tick(player), Math.max(wait, 1));
  }

  function play(player) {
    stopTimer(player);
    player.playing = canPlay(player);
    player.playButton.textContent = player.playing ? "Pause" : "Play";
    if (!player.playing) return;
    player.start = clock.now();
    player.startFrame = player.frame;
    tick(player);
  }

  function pause(player) {
    stopTimer(player);
    player.playing = false;
    player.playButton.textContent = "Play";
  }

  function togglePlay(player) {
    if (player.playing) {
      pause(player);
    } else {
      if (!canPlay(player)) return;
      play(player);
    }
    followInAddress(player);
  }

  // Stops the player on its frame k, counted round its frames, and the
  // address follows.
  function goTo(player, k) {
    stopAt(player, k);
    followInAddress(player);
  }

  // The page's address names the player and, while it is paused, its frame,
  // so that a link or a reload shows the same; a chosen #zoom= stays.
  function followInAddress(player) {
    const fragment = new URLSearchParams();
    fragment.set("animation", player.name);
    if (!player.playing) fragment.set("frame", String(player.frame));
    if (zoomFromAddress !== null) fragment.set("zoom", zoomFromAddress);
    try {
      window.history.replaceState(window.history.state, "", "#" + fragment.toString());
    } catch (error) { /* the address stays */ }
  }

  function applyUnit(list = players) {
    for (const player of list) {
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
    for (const player of players) fitPlayer(player);
  }

  function applyBackground() {
    document.body.dataset.background = settings.background;
  }

  function playerNamed(name) {
    for (let index = 0; index < animations.length; ++index) {
      if (animations[index][0] !== name) continue;
      buildSections(index + 1);
      const player = players.find((p) => p.name === name);
      if (player) return player;
    }
    return null;
  }

  // Stops the player on its frame k, taken modulo its number of frames.
  function stopAt(player, k) {
    pause(player);
    show(player, ((k % player.count) + player.count) % player.count);
  }

  // "#frame=K" stops every player on its frame K, "#animation=NAME&frame=K"
  // that one, and "#animation=NAME" brings that one into view with the focus.
  function applyFragment() {
    const fragment = new URLSearchParams(window.location.hash.slice(1));
    const name = fragment.get("animation");
    const text = fragment.get("frame");
    const k = text !== null && /^-?[0-9]+$/.test(text) ? Number(text) : null;
    const named = name === null ? null : playerNamed(name);
    if (k !== null) {
      if (name === null) everyPlayerStoppedAt = k;
      for (const player of name === null ? players : named ? [named] : []) stopAt(player, k);
    }
    if (named) {
      named.section.scrollIntoView({ block: "start" });
      named.section.focus({ preventScroll: true });
      pinned = named.section;
    }
  }

  // The section an address brought into view stays there while the frames
  // above it load and grow, until the user scrolls or acts on the page: each
  // change of a frame's size brings it back.
  let pinned = null;
  function keepPinned() {
    if (pinned) pinned.scrollIntoView({ block: "start" });
  }
  function unpin() { pinned = null; }

  function setInView(player, inView) {
    player.inView = inView;
    player.section.dataset.inView = inView ? "yes" : "no";
    if (!inView) { stopTimer(player); return; }
    probeFrames(player);
    if (player.playing && player.timer === null) tick(player);
  }

  const players = [];
  const playerOfSection = new Map();
  const main = document.querySelector("main");
  const sectionList = element("div", "animations");
  main.prepend(sectionList);
  let built = 0;
  // The frame that "#frame=K" stops every player on, those built later included; null without one.
  let everyPlayerStoppedAt = null;
  let moreSections = null;

  const viewWatch = watchesView ? new IntersectionObserver((entries) => {
    for (const entry of entries) {
      const player = playerOfSection.get(entry.target);
      if (player) setInView(player, entry.isIntersecting);
    }
  }) : null;
  const stripWatch = watchesView ? new IntersectionObserver((entries) => {
    for (const entry of entries) {
      if (!entry.isIntersecting) continue;
      stripWatch.unobserve(entry.target);
      const player = playerOfSection.get(entry.target.closest("section"));
      if (player && player.more === entry.target) growStrip(player);
    }
  }, { rootMargin: "512px" }) : null;
  const sectionWatch = watchesView ? new IntersectionObserver((entries) => {
    if (entries.some((entry) => entry.isIntersecting)) buildSections(built + sectionsAtOnce);
  }, { rootMargin: "1024px" }) : null;

  // Builds the sections of the animations before index `end` not yet built,
  // then a marker that builds the next ones once it comes near the view.
  function buildSections(end) {
    end = Math.min(end, animations.length);
    if (end <= built) return;
    if (moreSections) { sectionWatch.unobserve(moreSections); moreSections.remove(); moreSections = null; }
    const sections = document.createDocumentFragment();
    const made = [];
    for (; built < end; ++built) {
      const player = makeAnimation(built, sections);
      if (!player) continue;
      players.push(player);
      made.push(player);
      playerOfSection.set(player.section, player);
    }
    sectionList.append(sections);
    for (const player of made) {
      show(player, 0);
      player.playing = true;
      if (viewWatch) viewWatch.observe(player.section);
    }
    applyUnit(made);
    if (everyPlayerStoppedAt !== null) for (const player of made) stopAt(player, everyPlayerStoppedAt);
    if (built < animations.length) {
      moreSections = element("p", "more-animations", (animations.length - built) + " more animations");
      sectionList.append(moreSections);
      if (sectionWatch) sectionWatch.observe(moreSections); else buildSections(animations.length);
    }
  }

  const fragmentAtStart = new URLSearchParams(window.location.hash.slice(1));
  let zoomFromAddress = choices.zoom.includes(fragmentAtStart.get("zoom")) ? fragmentAtStart.get("zoom") : null;
  if (zoomFromAddress !== null) settings.zoom = zoomFromAddress;

  const appliers = { unit: applyUnit, zoom: applyZoom, background: applyBackground };
  for (const key in appliers) {
    const select = document.getElementById(key);
    select.value = settings[key];
    select.addEventListener("change", () => {
      settings[key] = select.value;
      if (key === "zoom") { savedZoom = select.value; zoomFromAddress = null; }
      saveSettings();
      appliers[key]();
    });
  }

  for (const event of ["wheel", "keydown", "mousedown", "touchstart"])
    window.addEventListener(event, unpin, { capture: true, passive: true });

  applyBackground();
  buildSections(sectionsAtOnce);
  applyFragment();
  window.addEventListener("hashchange", applyFragment);
})();
