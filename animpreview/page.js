// The page's view: builds the sections of the animations near the view as
// they come near it (those before an animation the address names wait as
// placeholders until then), draws each player from its model (player.js), and hands
// the user's keys, clicks and choices and the clock's ticks to the model.
const pageView = (function () {
  const model = playerModel;
  const settingsKey = "animpreview.settings";
  const sectionsAtOnce = 4;
  const sectionsAround = 2;
  const placeholderHeight = 240;
  const nearView = 1024;
  const stripFramesAtOnce = 128;
  const probesAtOnce = 4;
  const framesProbed = 256;
  const buttonActions = new Map([["play", "toggle"], ["first", "first"], ["step-back", "back"],
    ["step-forward", "forward"], ["onion-skin", "onion"]]);

  // A new element `tag` of the class `className` (none when empty) holding the text `text`, if given.
  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A button that submits nothing, labelled `text`, its tooltip `title`.
  function makeButton(className, text, title) {
    const button = element("button", className, text);
    button.type = "button";
    button.title = title;
    return button;
  }

  // --- The page ----------------------------------------------------------------

  // Builds the page from its data ({frames, animations}: see player.js) in
  // the window `host`: the time and timers are host.animpreviewClock's when a
  // test set one ({now, setTimeout, clearTimeout}), the settings kept in
  // host.animpreviewStorage's ({getItem, setItem}), else the browser's own.
  function start(data, host) {
    const page = {
      data: data,
      host: host,
      clock: host.animpreviewClock || { now: () => host.performance.now(),
        setTimeout: (run, milliseconds) => host.setTimeout(run, milliseconds),
        clearTimeout: (timer) => host.clearTimeout(timer) },
      storage: host.animpreviewStorage || host.localStorage,
      settings: null,
      players: [],            // the views of the players built
      viewOf: new Map(),      // a section's player view
      viewAt: new Map(),      // an animation's index to its player view
      sectionList: element("div", "animations"),
      built: 0,               // the animations before the marker: built, or waiting in a placeholder
      moreSections: null,     // the marker after them, while animations remain
      waiting: new Map(),     // a placeholder to the range [from, to) of the animations it stands for
      sectionHeight: placeholderHeight, // a placeholder's height per animation
      stoppedAt: null,        // the frame "#frame=K" stops every player on, null without one
      pinned: null,           // the section an address brought into view, while it is kept there
      pinnedAt: null,         // where it was kept: its top in the view, and the view's scroll
      viewWatch: null, stripWatch: null, sectionWatch: null, waitWatch: null,
    };
    let kept = null;
    try { kept = page.storage.getItem(settingsKey); } catch (error) { /* no storage: the defaults */ }
    page.settings = model.newSettings(kept, host.location.hash);
    if (typeof IntersectionObserver === "function") watchTheView(page);
    document.querySelector("main").prepend(page.sectionList);
    for (const key of ["unit", "zoom", "background"]) {
      const select = document.getElementById(key);
      select.value = page.settings[key];
      select.addEventListener("change", () => choose(page, key, select.value));
    }
    for (const event of ["wheel", "keydown", "mousedown", "touchstart"])
      host.addEventListener(event, () => { page.pinned = null; }, { capture: true, passive: true });
    host.addEventListener("scroll", () => { if (page.pinned && scrolledAway(page)) page.pinned = null; }, { passive: true });
    document.body.dataset.background = page.settings.background;
    followFragment(page);
    if (page.built === 0) buildSections(page, sectionsAtOnce);
    host.addEventListener("hashchange", () => followFragment(page));
    return page;
  }

  // The watches of what comes near the view: players in view play, a strip's
  // marker adds its next frames, the sections' marker the next sections.
  function watchTheView(page) {
    page.viewWatch = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        const view = page.viewOf.get(entry.target);
        if (view) setInView(view, entry.isIntersecting);
      }
    });
    page.stripWatch = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        page.stripWatch.unobserve(entry.target);
        const view = page.viewOf.get(entry.target.closest("section"));
        if (view && view.more === entry.target) growStrip(view);
      }
    }, { rootMargin: "512px" });
    page.sectionWatch = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) buildSections(page, page.built + sectionsAtOnce);
    }, { rootMargin: nearView + "px" });
    page.waitWatch = new IntersectionObserver((entries) => {
      for (const entry of entries)
        if (entry.isIntersecting && page.waiting.has(entry.target)) buildInView(page, entry.target);
    }, { rootMargin: nearView + "px" });
  }

  // The user chose `value` for the setting `key`: it is kept (when storage allows) and every player shows it.
  function choose(page, key, value) {
    model.chooseSetting(page.settings, key, value);
    try { page.storage.setItem(settingsKey, model.keptSettings(page.settings)); } catch (error) { /* not kept */ }
    if (key === "unit") for (const view of page.players) setUnit(view);
    else if (key === "zoom") for (const view of page.players) drawZoom(view);
    else document.body.dataset.background = value;
  }

  // Builds the sections of the animations before index `end` not yet built,
  // then a marker that builds the next ones once it comes near the view
  // (all of them at once where nothing watches the view).
  function buildSections(page, end) {
    end = Math.min(end, page.data.animations.length);
    if (end <= page.built) return;
    dropMarker(page);
    page.sectionList.append(makeSections(page, page.built, end));
    page.built = end;
    const left = page.data.animations.length - page.built;
    if (left > 0) {
      page.moreSections = element("p", "more-animations", left + " more animations");
      page.sectionList.append(page.moreSections);
      if (page.sectionWatch) page.sectionWatch.observe(page.moreSections);
      else buildSections(page, page.data.animations.length);
    }
  }

  // The sections of the animations from index `from` to `to` (excluded), in
  // a document fragment to put in the page, their players set going.
  function makeSections(page, from, to) {
    const sections = document.createDocumentFragment();
    const made = [];
    for (let index = from; index < to; ++index) {
      const view = makeSection(page, index, sections);
      if (view) made.push(view);
    }
    for (const view of made) {
      page.players.push(view);
      page.viewOf.set(view.section, view);
      page.viewAt.set(view.player.index, view);
      if (page.viewWatch) page.viewWatch.observe(view.section);
      model.setUnit(view.player, page.settings.unit, page.clock.now());
      if (page.stoppedAt !== null) model.stopAt(view.player, page.stoppedAt);
      drawNote(view);
      update(view);
    }
    return sections;
  }

  // A placeholder for the animations from index `from` to `to` (excluded),
  // as tall as their sections are thought to be, that builds those near the
  // view once it comes near it.
  function makePlaceholder(page, from, to) {
    const placeholder = element("div", "waiting-animations", "animations " + (from + 1) + " to " + to);
    placeholder.style.height = (to - from) * page.sectionHeight + "px";
    page.waiting.set(placeholder, { from: from, to: to });
    if (page.waitWatch) page.waitWatch.observe(placeholder);
    return placeholder;
  }

  // Puts in place of `placeholder` the sections from `from` to `to` (excluded)
  // of the animations it stands for, between placeholders for the others.
  function buildWaiting(page, placeholder, from, to) {
    const range = page.waiting.get(placeholder);
    from = Math.max(from, range.from);
    to = Math.min(to, range.to);
    if (page.waitWatch) page.waitWatch.unobserve(placeholder);
    page.waiting.delete(placeholder);
    const parts = document.createDocumentFragment();
    if (range.from < from) parts.append(makePlaceholder(page, range.from, from));
    parts.append(makeSections(page, from, to));
    if (to < range.to) parts.append(makePlaceholder(page, to, range.to));
    placeholder.replaceWith(parts);
    keepPinned(page);
  }

  // The placeholder came near the view: builds a few of its sections, those
  // at its end or its start nearest the view, or at the view when it fills it
  // (the placeholders left that are still near the view come next).
  function buildInView(page, placeholder) {
    const range = page.waiting.get(placeholder);
    const place = placeholder.getBoundingClientRect(), height = page.host.innerHeight;
    const beside = page.viewOf.get(placeholder.nextElementSibling) || page.viewOf.get(placeholder.previousElementSibling);
    if (beside && beside.img.complete && beside.section.offsetHeight > 0) page.sectionHeight = beside.section.offsetHeight;
    let from;
    if (place.bottom < height + nearView) from = range.to - sectionsAtOnce;
    else if (place.top > -nearView) from = range.from;
    else from = range.from + Math.floor((height / 2 - place.top) / Math.max(1, place.height) * (range.to - range.from));
    buildWaiting(page, placeholder, from, from + sectionsAtOnce);
  }

  // Makes sure the section of the animation at `index` is built, with those
  // near it: the marker's growth reaches it when it is near, else the
  // animations on the way wait in a placeholder; inside a placeholder, that
  // part of it is built.
  function buildAround(page, index) {
    if (index >= page.built) {
      const from = Math.max(page.built, index - sectionsAround);
      if (page.waitWatch && from > page.built + sectionsAtOnce) {
        dropMarker(page);
        page.sectionList.append(makePlaceholder(page, page.built, from));
        page.built = from;
      }
      buildSections(page, index + sectionsAround + 1);
      return;
    }
    for (const [placeholder, range] of page.waiting)
      if (range.from <= index && index < range.to) {
        buildWaiting(page, placeholder, index - sectionsAround, index + sectionsAround + 1);
        return;
      }
  }

  // Takes the marker of the sections not yet built out of the page, if it is there.
  function dropMarker(page) {
    if (!page.moreSections) return;
    if (page.sectionWatch) page.sectionWatch.unobserve(page.moreSections);
    page.moreSections.remove();
    page.moreSections = null;
  }

  // The view of the player named `name`, its section built if need be; null when none.
  function viewNamed(page, name) {
    for (let index = 0; index < page.data.animations.length; ++index) {
      if (page.data.animations[index][0] !== name) continue;
      buildAround(page, index);
      const view = page.viewAt.get(index);
      if (view) return view;
    }
    return null;
  }

  // "#frame=K" stops every player on its frame K, "#animation=NAME&frame=K"
  // that one, and "#animation=NAME" brings that one into view with the focus,
  // and keeps it there while the frames above it load (see keepPinned).
  function followFragment(page) {
    const asked = model.readFragment(page.host.location.hash);
    const named = asked.animation === null ? null : viewNamed(page, asked.animation);
    if (asked.frame !== null) {
      if (asked.animation === null) page.stoppedAt = asked.frame;
      for (const view of asked.animation === null ? page.players : named ? [named] : []) {
        model.stopAt(view.player, asked.frame);
        update(view);
      }
    }
    if (named) {
      named.section.scrollIntoView({ block: "start" });
      named.section.focus({ preventScroll: true });
      page.pinned = named.section;
      page.pinnedAt = pinnedPlace(page);
    }
  }

  // The section an address brought into view stays there while the frames
  // and sections above it load and grow, until the user scrolls or acts on
  // the page: each change of a frame's size or a section built brings it back.
  function keepPinned(page) {
    if (!page.pinned) return;
    page.pinned.scrollIntoView({ block: "start" });
    page.pinnedAt = pinnedPlace(page);
  }

  // The pinned section's top in the view and the view's scroll.
  function pinnedPlace(page) {
    return [page.pinned.getBoundingClientRect().top, page.host.scrollY];
  }

  // Whether the user scrolled the view away from where the pinned section was
  // kept: both its top in the view and the scroll moved (the browser's own
  // anchoring moves the scroll alone, a frame above grown its top alone).
  function scrolledAway(page) {
    const [top, scroll] = pinnedPlace(page), [keptTop, keptScroll] = page.pinnedAt;
    return Math.abs(top - keptTop) > 1 && Math.abs(scroll - keptScroll) > 1;
  }

  // --- A player's section ------------------------------------------------------

  // A frame over its background, with the box shown in its place when the file is missing.
  function makeStage(data, k, lazy) {
    const stage = element("div", model.frameFound(data, k) ? "stage" : "stage missing");
    const img = element("img", "frame");
    if (lazy) img.loading = "lazy";
    img.setAttribute("src", model.frameUrl(data, k));
    img.alt = model.frameName(data, k);
    const box = element("span", "missing-box", "missing");
    box.append(element("br"), element("span", "missing-name", model.frameName(data, k)));
    stage.append(img, box);
    return stage;
  }

  // The section's heading: the animation's name and its number.
  function makeHeading(name, number) {
    const heading = element("h2");
    heading.append(element("span", "animation-name", name), " ", element("span", "animation-number", number));
    return heading;
  }

  // The player's buttons and readings, into `view`.
  function makeControls(view) {
    view.playButton = makeButton("play", "Pause", "Play or pause (space)");
    view.onionButton = makeButton("onion-skin", "Onion skin", "Show the previous frame faintly under the current one");
    view.onionButton.setAttribute("aria-pressed", "false");
    view.position = element("span", "position");
    view.sizeShown = element("span", "size");
    view.zoomShown = element("span", "zoom-shown");
    const controls = element("div", "controls");
    controls.append(makeButton("first", "\u25AE\u25C0\u25C0", "First frame (Home)"),
      makeButton("step-back", "\u25C0\u25AE", "Previous frame (left arrow)"), view.playButton,
      makeButton("step-forward", "\u25AE\u25B6", "Next frame (right arrow)"), view.onionButton,
      " ", view.position, " ", view.sizeShown, " ", view.zoomShown);
    return controls;
  }

  // The section of data.animations[index] in `parent`, and the view of its
  // player (null when its range is empty: the section says so).
  function makeSection(page, index, parent) {
    const [name, first, last, number] = page.data.animations[index];
    const section = element("section", "animation");
    section.dataset.index = String(index);
    section.append(makeHeading(name, number));
    parent.append(section);
    const player = model.newPlayer(page.data, index);
    if (!player) {
      section.append(element("p", "empty", "No frames: the range " + first + " to " + last + " is empty."));
      return null;
    }
    section.tabIndex = 0;
    const stage = makeStage(page.data, first, false);
    const view = { page: page, player: player, section: section, stage: stage, img: stage.firstChild,
      onion: element("img", "onion"), missingName: stage.querySelector(".missing-name"),
      note: element("p", "note"), stripList: element("ol", "strip"), strip: [], more: null,
      current: -1, inView: !page.viewWatch, timer: null, probing: false };
    view.img.dataset.animation = name;
    view.onion.alt = "";
    view.onion.hidden = true;
    view.note.hidden = true;
    stage.prepend(view.onion);
    const box = element("div", "player");
    box.append(stage, makeControls(view));
    section.append(view.note, box, view.stripList);
    drawSizes(view);
    view.zoomShown.textContent = zoomOf(view) + "\u00D7";
    growStrip(view);
    listen(view);
    return view;
  }

  // Hands the clicks and keys on the player's section, and the loads and
  // failures of its frames (of the player, its onion skin or its strip), to the view.
  function listen(view) {
    view.section.addEventListener("click", (event) => clicked(view, event));
    view.section.addEventListener("keydown", (event) => {
      const action = model.keyAction(event.key, event.altKey, event.ctrlKey, event.metaKey);
      if (action === null) return;
      act(view, action);
      event.preventDefault();
    });
    view.section.addEventListener("load", (event) => imageDone(view, event.target, true), true);
    view.section.addEventListener("error", (event) => imageDone(view, event.target, false), true);
  }

  // A click in the player's section: a button does its action, a strip frame
  // stops the player on that frame and gives the section the focus.
  function clicked(view, event) {
    const button = event.target.closest("button");
    if (button) {
      for (const [className, action] of buttonActions)
        if (button.classList.contains(className)) act(view, action);
      return;
    }
    const item = event.target.closest("li.strip-frame");
    if (!item) return;
    act(view, "frame", Number(item.dataset.frame));
    view.section.focus({ preventScroll: true });
  }

  // Hands the user's action to the player's model and redraws the player;
  // the address follows when the action changed what it names.
  function act(view, action, k) {
    const follows = model.act(view.player, action, view.page.clock.now(), k);
    view.onionButton.setAttribute("aria-pressed", String(view.player.onionSkin));
    update(view);
    if (!follows) return;
    try {
      const history = view.page.host.history;
      history.replaceState(history.state, "", model.fragmentOf(view.player, view.page.settings));
    } catch (error) { /* the address stays */ }
  }

  // --- The clock ---------------------------------------------------------------

  // Cancels the player's waiting timer, if any.
  function stopTimer(view) {
    if (view.timer !== null) view.page.clock.clearTimeout(view.timer);
    view.timer = null;
  }

  // Redraws the player after its model changed: while it plays and is in
  // view, shows the frame of the present time and waits for the next change.
  function update(view) {
    stopTimer(view);
    if (view.player.playing && view.inView) {
      const wait = model.tick(view.player, view.page.clock.now());
      view.timer = view.page.clock.setTimeout(() => { view.timer = null; update(view); }, wait);
    }
    drawFrame(view);
  }

  // The player came into view (it plays on, and reads its frames' sizes) or left it (its clock stops).
  function setInView(view, inView) {
    view.inView = inView;
    view.section.dataset.inView = inView ? "yes" : "no";
    if (!inView) { stopTimer(view); return; }
    probeFrames(view);
    if (view.player.playing && view.timer === null) update(view);
  }

  // Gives the player the duration of its number in the unit chosen, and redraws it.
  function setUnit(view) {
    model.setUnit(view.player, view.page.settings.unit, view.page.clock.now());
    drawNote(view);
    update(view);
  }

  // --- Drawing a player --------------------------------------------------------

  // Draws the player's frame, its play button, position and onion skin: of
  // the strip, the previous and the current frame's items only.
  function drawFrame(view) {
    const player = view.player, data = view.page.data;
    const k = player.frame, global = player.first + k;
    const url = model.frameUrl(data, global);
    if (view.img.getAttribute("src") !== url) view.img.setAttribute("src", url);
    view.img.alt = model.frameName(data, global);
    view.missingName.textContent = model.frameName(data, global);
    view.stage.classList.toggle("missing", player.missing[k]);
    if (view.current !== k) {
      if (view.current >= 0 && view.current < view.strip.length) view.strip[view.current].classList.remove("current");
      if (k < view.strip.length) view.strip[k].classList.add("current");
      view.current = k;
    }
    const onion = model.onionFrame(player);
    view.onion.hidden = onion === null;
    if (onion !== null && view.onion.getAttribute("src") !== model.frameUrl(data, player.first + onion))
      view.onion.setAttribute("src", model.frameUrl(data, player.first + onion));
    view.position.textContent = "frame " + k + " of " + player.count + " (global " + global + ")";
    const playText = player.playing ? "Pause" : "Play";
    if (view.playButton.textContent !== playText) view.playButton.textContent = playText;
  }

  // Shows the note of a player shown still, and disables its play button then.
  function drawNote(view) {
    const note = model.stillNote(view.player, view.page.settings.unit);
    view.note.hidden = note === "";
    view.note.textContent = note;
    view.playButton.disabled = note !== "";
  }

  // Shows the frames' size and, in its tooltip, how many frames were read for it.
  function drawSizes(view) {
    const player = view.player;
    if (player.size !== null) view.sizeShown.textContent = player.size;
    view.sizeShown.title = "sizes read from " + player.read + " of " + player.count + " frames";
  }

  // The zoom the player shows its frames at.
  function zoomOf(view) { return model.zoomOf(view.player, view.page.settings); }

  // Sizes the image at `zoom` times its natural size, once it has one (a loaded image).
  function fitToZoom(view, img, zoom) {
    if (img.naturalWidth > 0) {
      img.style.width = img.naturalWidth * zoom + "px";
      img.style.height = img.naturalHeight * zoom + "px";
      keepPinned(view.page);
    }
  }

  // Shows the player's frames, its onion skin and its strip's at its zoom.
  function drawZoom(view) {
    const zoom = zoomOf(view);
    view.zoomShown.textContent = zoom + "\u00D7";
    fitToZoom(view, view.img, zoom);
    fitToZoom(view, view.onion, zoom);
    for (const item of view.strip) fitToZoom(view, item.querySelector("img"), zoom);
  }

  // --- The frames' sizes and failures ------------------------------------------

  // The image `img` of the player's section has loaded (`loaded`) or failed.
  function imageDone(view, img, loaded) {
    if (img === view.onion) { if (loaded) fitToZoom(view, img, zoomOf(view)); return; }
    let k;
    if (img === view.img) {
      k = view.player.frame;
      if (img.getAttribute("src") !== model.frameUrl(view.page.data, view.player.first + k)) return;
    } else {
      const item = img.closest("li.strip-frame");
      if (!item) return;
      k = Number(item.dataset.frame);
    }
    if (loaded && img.naturalWidth > 0) {
      fitToZoom(view, img, zoomOf(view));
      noteSize(view, k, img.naturalWidth, img.naturalHeight);
    } else {
      noteMissing(view, k);
    }
  }

  // Notes the size of the player's frame k, and redraws what it changed: the size shown, the zoom that fits.
  function noteSize(view, k, width, height) {
    const before = zoomOf(view);
    if (!model.noteSize(view.player, k, width, height)) return;
    drawSizes(view);
    if (zoomOf(view) !== before) drawZoom(view);
  }

  // Notes that the player's frame k does not load, and shows it missing.
  function noteMissing(view, k) {
    if (!model.noteMissing(view.player, k)) return;
    keepPinned(view.page);
    drawSizes(view);
    if (k < view.strip.length) view.strip[k].firstChild.classList.add("missing");
    if (view.player.frame === k) drawFrame(view);
  }

  // Loads the player's first frames (up to framesProbed), a few at a time,
  // for their sizes and whether they load: once, when the player first comes
  // into view. The others are read as the player and its strip load them.
  function probeFrames(view) {
    if (view.probing) return;
    view.probing = true;
    const player = view.player;
    const end = Math.min(player.count, framesProbed);
    let next = 0;
    function probeNext() {
      while (next < end && (player.sized[next] || player.missing[next])) ++next;
      if (next >= end) return;
      const k = next++;
      const probe = new Image();
      probe.onload = () => {
        if (probe.naturalWidth > 0) noteSize(view, k, probe.naturalWidth, probe.naturalHeight);
        else noteMissing(view, k);
        probeNext();
      };
      probe.onerror = () => { noteMissing(view, k); probeNext(); };
      probe.src = model.frameUrl(view.page.data, player.first + k);
    }
    for (let i = 0; i < probesAtOnce; ++i) probeNext();
  }

  // --- The strip ---------------------------------------------------------------

  // The strip's item of the player's frame k: the frame over its background and its caption.
  function makeStripItem(view, k) {
    const data = view.page.data, global = view.player.first + k;
    const item = element("li", "strip-frame");
    item.dataset.frame = String(k);
    const stage = makeStage(data, global, true);
    if (view.player.missing[k]) stage.classList.add("missing");
    const caption = element("span", "caption");
    caption.append(element("b", "", String(global)), " " + model.frameName(data, global));
    item.append(stage, caption);
    return item;
  }

  // Adds the next frames to the player's strip; its last item, while frames
  // remain, is a marker that adds more once it comes near the view.
  function growStrip(view) {
    if (view.more) view.more.remove();
    const count = view.player.count;
    const end = Math.min(count, view.strip.length + stripFramesAtOnce);
    const zoom = zoomOf(view);
    const items = document.createDocumentFragment();
    for (let k = view.strip.length; k < end; ++k) {
      const item = makeStripItem(view, k);
      items.append(item);
      view.strip.push(item);
      const img = item.firstChild.firstChild;
      if (img.complete && img.naturalWidth > 0) fitToZoom(view, img, zoom);
    }
    view.stripList.append(items);
    if (view.current >= 0 && view.current < end) view.strip[view.current].classList.add("current");
    view.more = null;
    if (end < count) {
      view.more = element("li", "strip-more", (count - end) + " more frames");
      view.stripList.append(view.more);
      if (view.page.stripWatch) view.page.stripWatch.observe(view.more); else growStrip(view);
    }
  }

  return { start };
})();

if (typeof document === "object") pageView.start({ frames: frames, animations: animations }, window);
