// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the program: draws the three windows from the tables
// the module exports, passes every event on to the module by window and
// control name, and plays out the script each event answers with. What a
// handler does, how a number is read and how a result is written are the
// module's alone.
"use strict";
(() => {
  // A desktop fade of 256 steps takes this long; the page plays one level
  // per animation frame over the same time.
  const FADE_MS = 415;
  const BLINK_MS = 2000;
  const FOCUSABLE = new Set(["edit", "list", "button", "check"]);

  let module = null;
  let tables = null;
  const windows = {};
  const queue = [];
  let waiting = false;  // a box is up or a fade plays: the steps after it wait
  let fading = false;
  let timer = null;
  let timerStopped = false;
  let ended = false;
  let boxUp = null;
  let focusGoingTo = null;
  const modalStack = [];
  // Every fade played, with the levels shown, for diagnostics.
  const played = [];
  window.quirvantor = { fades: played };

  const desktop = document.getElementById("desktop");
  const veil = document.createElement("div");
  veil.className = "veil";
  veil.hidden = true;

  // ---- the module -------------------------------------------------------

  function send(win, event, control = "", text = "", number = 0) {
    if (ended || !module) return;
    const answer = withText(text, (at, length) => module.ccall("quirvantor_event", "string",
      ["string", "string", "string", "number", "number", "number"], [win, event, control, at, length, number]));
    play(JSON.parse(answer), event === "timer");
  }

  // A text crosses to the module as UTF-8 bytes with their length: as a C
  // string it would end at a NUL the user pasted.
  const encoder = new TextEncoder();
  function withText(text, call) {
    const bytes = encoder.encode(text);
    const at = module._malloc(Math.max(1, bytes.length));
    try {
      module.HEAPU8.set(bytes, at);
      return call(at, bytes.length);
    } finally {
      module._free(at);
    }
  }

  // The locale's decimal mark as it writes it; the module maps it.
  function systemMark() {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === "decimal");
    return part ? part.value : "";
  }

  function passMark(entry) {
    withText(systemMark(), (at, length) => module.ccall(entry, null, ["number", "number"], [at, length]));
  }

  // ---- playing a script -------------------------------------------------

  function play(steps, fromTimer) {
    // The blink writes only the caption, which a box leaves blinking as the
    // desktop does; while a fade plays the blink is paused.
    if (fromTimer && steps.every((s) => s.op === "caption")) {
      steps.forEach(apply);
      return;
    }
    queue.push(...steps);
    pump();
  }

  function pump() {
    while (!waiting && queue.length) apply(queue.shift());
  }

  function hold(until) {
    waiting = true;
    until(() => {
      waiting = false;
      pump();
    });
  }

  function apply(s) {
    const w = windows[s.w];
    switch (s.op) {
      case "text": setText(w, s.c, s.v); break;
      case "name": setName(w, s.c, s.v); break;
      case "caption": setCaption(w, s.v); break;
      case "opacity": w.el.style.opacity = String(s.v / 255); break;
      case "fade": hold((done) => fade(w, s.from, s.to, done)); break;
      case "box": hold((done) => showBox(w, s.kind, s.caption, s.v, done)); break;
      case "items": setItems(w.controls[s.c], s.v); break;
      case "selection": w.controls[s.c].list.selected = s.v; break;
      case "role": setRole(w.controls[s.c], s.v); break;
      case "enabled": setEnabled(w, s.v); break;
      case "stopTimer": timerStopped = true; stopTimer(); break;
      case "end": end(); break;
      case "move": moveWindow(w, s.v[0], s.v[1]); break;
      case "modal": showModal(w); break;
      case "close": closeModal(w); break;
      case "height": setClientHeight(w, s.v); break;
      case "top": w.controls[s.c].el.style.top = s.v + "px"; break;
      case "group": showGroup(w, s.c, s.v); break;
      default: throw new Error("unknown step " + s.op);
    }
  }

  // ---- the windows ------------------------------------------------------

  function fontClass(font) { return "f-" + font.replace(" ", "-"); }

  function place(el, p, sized = true) {
    el.style.left = p[0] + "px";
    el.style.top = p[1] + "px";
    if (sized) {
      el.style.width = p[2] + "px";
      el.style.height = p[3] + "px";
    }
  }

  // A caption bar with its title and no buttons: the windows and boxes
  // close through their own buttons.
  function makeCaption(titleId, text) {
    const bar = document.createElement("div");
    bar.className = "caption";
    const title = document.createElement("span");
    title.className = "title";
    title.id = titleId;
    title.textContent = text;
    bar.append(title);
    return { bar, title };
  }

  function buildWindow(id, table) {
    const el = document.createElement("div");
    el.className = "window";
    el.id = "w-" + id;
    const { bar: caption, title } = makeCaption("t-" + id, table.caption);
    const client = document.createElement("div");
    client.className = "client";
    el.append(caption, client);
    const w = { id, el, title, client, table, controls: {}, order: [], width: table.client[0], height: table.client[1] };
    if (id === "main") {
      el.setAttribute("role", "region");
      el.setAttribute("aria-label", table.caption);
    } else {
      el.setAttribute("role", "dialog");
      el.setAttribute("aria-modal", "true");
      el.setAttribute("aria-labelledby", title.id);
      el.hidden = true;
    }
    for (const row of table.controls) {
      const parent = row.parent ? w.controls[row.parent].inner : client;
      const c = makeControl(w, row);
      c.row = row;
      w.controls[row.name] = c;
      parent.append(c.el);
      if (FOCUSABLE.has(row.kind)) w.order.push(c);
      if (row.hidden) showGroup(w, row.name, false);
    }
    sizeClient(w);
    el.addEventListener("mousedown", (e) => {
      // A click on a window's face takes the focus from no control.
      if (!e.target.closest("input:not(:disabled), button, .drop, [role=option]")) e.preventDefault();
    });
    desktop.append(el);
    windows[id] = w;
    return w;
  }

  function sizeClient(w) {
    w.client.style.width = w.width + "px";
    w.client.style.height = w.height + "px";
    w.el.style.width = w.width + tables.frame[0] + "px";
    w.el.style.height = w.height + tables.frame[1] + "px";
  }

  function makeControl(w, row) {
    switch (row.kind) {
      case "group": return makeGroup(row);
      case "label": return makeLabel(row);
      case "edit": case "display": return makeEdit(w, row);
      case "list": return makeList(w, row);
      case "button": return makeButton(w, row);
      case "check": return makeCheck(w, row);
      default: throw new Error("unknown kind " + row.kind);
    }
  }

  function makeGroup(row) {
    const el = document.createElement("div");
    el.className = "group";
    el.setAttribute("role", "group");
    place(el, row.place);
    const frame = document.createElement("div");
    frame.className = "frame";
    const cap = document.createElement("span");
    cap.className = "gcap";
    cap.id = "g-" + row.name;
    cap.textContent = row.text;
    el.setAttribute("aria-labelledby", cap.id);
    el.append(frame, cap);
    return { el, inner: el, cap };
  }

  function makeLabel(row) {
    const el = document.createElement("span");
    el.className = "label " + fontClass(row.font);
    place(el, row.place, false);
    el.textContent = row.text;
    return { el };
  }

  function fieldAttributes(w, input, row) {
    input.type = "text";
    input.setAttribute("inputmode", "decimal");
    input.setAttribute("autocomplete", "off");
    input.setAttribute("autocorrect", "off");
    input.setAttribute("autocapitalize", "off");
    input.spellcheck = false;
    if (row.limit > 0) input.maxLength = row.limit;
    input.id = w.id + "-" + row.name;
  }

  function makeEdit(w, row) {
    const el = document.createElement("input");
    fieldAttributes(w, el, row);
    el.className = "field";
    place(el, row.place);
    el.value = row.text;
    if (row.kind === "display") {
      el.classList.add("display");
      el.disabled = true;
      el.tabIndex = -1;
      return { el, field: el };
    }
    el.addEventListener("input", () => send(w.id, "input", row.name, el.value));
    el.addEventListener("click", () => send(w.id, "click", row.name));
    el.addEventListener("focusout", (e) => {
      // Only a move to another control of the same window is an exit.
      if (!e.relatedTarget || !w.el.contains(e.relatedTarget)) return;
      // A box the exit shows returns the focus where it was going.
      focusGoingTo = e.relatedTarget;
      try {
        send(w.id, "exit", row.name);
      } finally {
        focusGoingTo = null;
      }
    });
    return { el, field: el };
  }

  function makeButton(w, row) {
    const el = document.createElement("button");
    el.type = "button";
    el.className = "btn " + fontClass(row.font);
    el.id = w.id + "-" + row.name;
    place(el, row.place);
    el.textContent = row.text;
    el.addEventListener("click", () => send(w.id, "click", row.name));
    return { el };
  }

  function makeCheck(w, row) {
    const el = document.createElement("label");
    el.className = "check";
    place(el, row.place);
    const box = document.createElement("input");
    box.type = "checkbox";
    box.id = w.id + "-" + row.name;
    box.checked = row.checked;
    const text = document.createElement("span");
    text.textContent = row.text;
    el.append(box, text);
    box.addEventListener("click", () => {
      send(w.id, "tick", row.name, "", box.checked ? 1 : 0);
      send(w.id, "click", row.name);
    });
    return { el, field: box, text };
  }

  // An editable drop-down list: a pick reports the item, and every way the
  // list closes reports a close-up, after the pick.
  function makeList(w, row) {
    const el = document.createElement("div");
    el.className = "combo";
    place(el, row.place);
    const input = document.createElement("input");
    fieldAttributes(w, input, row);
    input.setAttribute("role", "combobox");
    input.setAttribute("aria-autocomplete", "none");
    input.setAttribute("aria-expanded", "false");
    const drop = document.createElement("div");
    drop.className = "drop";
    drop.setAttribute("aria-hidden", "true");
    const popup = document.createElement("div");
    popup.className = "popup";
    popup.setAttribute("role", "listbox");
    popup.id = w.id + "-" + row.name + "-list";
    popup.hidden = true;
    input.setAttribute("aria-controls", popup.id);
    el.append(input, drop);
    const list = { items: row.items.slice(), selected: row.selected, open: false, current: -1 };
    input.value = row.selected >= 0 ? row.items[row.selected] : row.text;
    const c = { el, field: input, list, popup };

    const mark = () => {
      [...popup.children].forEach((o, i) => {
        o.classList.toggle("current", i === list.current);
        o.setAttribute("aria-selected", String(i === list.current));
      });
      if (list.current >= 0) {
        input.setAttribute("aria-activedescendant", popup.children[list.current].id);
        popup.children[list.current].scrollIntoView({ block: "nearest" });
      } else {
        input.removeAttribute("aria-activedescendant");
      }
    };
    const pick = (i) => {
      input.value = list.items[i];
      send(w.id, "input", row.name, input.value);
      send(w.id, "picked", row.name, "", i);
    };
    c.open = () => {
      if (list.open) return;
      popup.replaceChildren(...list.items.map((item, i) => {
        const o = document.createElement("div");
        o.setAttribute("role", "option");
        o.id = popup.id + "-" + i;
        o.textContent = item;
        o.addEventListener("mousedown", (e) => e.preventDefault());
        o.addEventListener("click", () => c.close(i));
        o.addEventListener("mousemove", () => { list.current = i; mark(); });
        return o;
      }));
      const left = el.offsetLeft + (el.offsetParent === w.client ? 0 : el.offsetParent.offsetLeft);
      const top = el.offsetTop + (el.offsetParent === w.client ? 0 : el.offsetParent.offsetTop);
      popup.style.left = left + "px";
      popup.style.top = top + row.place[3] + "px";
      popup.style.minWidth = row.place[2] + "px";
      popup.hidden = false;
      list.open = true;
      list.current = list.selected;
      input.setAttribute("aria-expanded", "true");
      mark();
    };
    c.close = (picked) => {
      if (!list.open) return;
      list.open = false;
      popup.hidden = true;
      input.setAttribute("aria-expanded", "false");
      input.removeAttribute("aria-activedescendant");
      if (picked !== undefined && picked >= 0) pick(picked);
      send(w.id, "closeup", row.name);
    };
    drop.addEventListener("mousedown", (e) => {
      e.preventDefault();
      if (input.disabled) return;
      input.focus();
      if (list.open) c.close(); else c.open();
    });
    input.addEventListener("input", () => send(w.id, "typed", row.name, input.value));
    input.addEventListener("focusout", () => c.close());
    input.addEventListener("keydown", (e) => {
      const toggle = (e.altKey && (e.key === "ArrowDown" || e.key === "ArrowUp")) || e.key === "F4";
      if (toggle) {
        e.preventDefault();
        if (list.open) c.close(list.current); else c.open();
      } else if (list.open && (e.key === "ArrowDown" || e.key === "ArrowUp")) {
        e.preventDefault();
        const step = e.key === "ArrowDown" ? 1 : -1;
        list.current = Math.max(0, Math.min(list.items.length - 1, list.current + step));
        mark();
      } else if (list.open && e.key === "Enter") {
        e.preventDefault();
        c.close(list.current);
      } else if (list.open && e.key === "Escape") {
        e.preventDefault();
        c.close();
      } else if (!list.open && (e.key === "ArrowDown" || e.key === "ArrowUp") && list.items.length) {
        // Closed, the arrows step through the items as the desktop's do.
        e.preventDefault();
        const step = e.key === "ArrowDown" ? 1 : -1;
        const next = Math.max(0, Math.min(list.items.length - 1, list.selected + step));
        if (next !== list.selected || list.selected < 0) pick(next < 0 ? 0 : next);
      }
    });
    document.addEventListener("mousedown", (e) => { if (list.open && !el.contains(e.target) && !popup.contains(e.target)) c.close(); });
    w.pendingPopups = w.pendingPopups || [];
    w.pendingPopups.push(popup);
    return c;
  }

  // ---- what the steps do ------------------------------------------------

  function setText(w, name, text) {
    const c = w.controls[name];
    if (!c) throw new Error("no control " + name);
    if (c.list || c.field && !c.text) c.field.value = text;
    else if (c.text) c.text.textContent = text;
    else if (c.cap) c.cap.textContent = text;
    else c.el.textContent = text;
  }

  function setName(w, name, text) {
    const c = w.controls[name];
    (c.field || c.el).setAttribute("aria-label", text);
  }

  function setCaption(w, text) {
    w.title.textContent = text;
    if (w.id === "main") document.title = text.trim();
  }

  function setItems(c, items) {
    c.list.items = items.slice();
    c.list.selected = -1;
    c.field.value = "";
  }

  function setRole(c, role) {
    if (role === "output") {
      c.field.classList.add("output");
      c.field.removeAttribute("maxlength");
    } else {
      c.field.classList.remove("output");
    }
  }

  function setEnabled(w, enabled) {
    w.el.classList.toggle("disabled", !enabled);
    w.el.setAttribute("aria-disabled", String(!enabled));
    for (const c of Object.values(w.controls)) {
      const target = c.field || (c.el.tagName === "BUTTON" ? c.el : null);
      if (target && !target.classList.contains("display")) target.disabled = !enabled;
    }
  }

  function showGroup(w, name, shown) {
    const g = w.controls[name];
    g.el.hidden = !shown;
    for (const c of Object.values(w.controls)) {
      if (c.row && c.row.parent === name) {
        const target = c.field || c.el;
        if ("disabled" in target) target.disabled = !shown;
      }
    }
  }

  function setClientHeight(w, height) {
    w.height = height;
    sizeClient(w);
  }

  function moveWindow(w, x, y) {
    w.el.style.left = x + "px";
    w.el.style.top = y + "px";
  }

  function focusables(w) {
    return w.order.map((c) => c.field || c.el).filter((el) => !el.disabled && el.offsetParent !== null);
  }

  function showModal(w) {
    const owner = windows.main;
    modalStack.push({ w, focus: document.activeElement });
    owner.el.classList.add("inactive");
    veil.hidden = false;
    veil.style.zIndex = String(20 + modalStack.length * 2);
    w.el.style.zIndex = String(21 + modalStack.length * 2);
    w.el.hidden = false;
    const first = focusables(w)[0];
    if (first) first.focus();
    // The activation comes once the dialog's first frame is on the screen.
    requestAnimationFrame(() => requestAnimationFrame(() => send(w.id, "activate")));
  }

  function closeModal(w) {
    const i = modalStack.findIndex((m) => m.w === w);
    if (i < 0) return;
    const [{ focus }] = modalStack.splice(i, 1);
    w.el.hidden = true;
    if (!modalStack.length) {
      veil.hidden = true;
      windows.main.el.classList.remove("inactive");
    }
    if (focus && focus.focus) focus.focus();
  }

  function fade(w, from, to, done) {
    fading = true;
    stopTimer();
    const held = document.createElement("div");
    held.className = "veil";
    held.style.zIndex = "100";
    document.body.append(held);
    const levels = [];
    played.push({ w: w.id, from, to, levels });
    const start = performance.now();
    const frame = (now) => {
      // A frame may have begun before the fade did: its time is then earlier
      // than the start, and it shows the first level.
      const t = Math.max(0, Math.min(1, (now - start) / FADE_MS));
      const level = Math.max(0, Math.min(255, Math.round(from + (to - from) * t)));
      if (levels[levels.length - 1] !== level) levels.push(level);
      w.el.style.opacity = String(level / 255);
      if (t < 1) {
        requestAnimationFrame(frame);
        return;
      }
      if (to === 255) w.el.style.opacity = "";
      held.remove();
      fading = false;
      startTimer();
      done();
    };
    requestAnimationFrame(frame);
  }

  function showBox(owner, kind, caption, text, done) {
    const el = document.createElement("div");
    el.className = "window box";
    el.setAttribute("role", "alertdialog");
    el.setAttribute("aria-modal", "true");
    const { bar, title } = makeCaption("box-caption", caption);
    const body = document.createElement("div");
    body.className = "body";
    if (kind === "error") {
      const icon = document.createElement("div");
      icon.className = "icon";
      icon.setAttribute("aria-hidden", "true");
      body.append(icon);
    }
    const message = document.createElement("div");
    message.className = "text";
    message.id = "box-text";
    message.textContent = text;
    body.append(message);
    const buttons = document.createElement("div");
    buttons.className = "buttons";
    const ok = document.createElement("button");
    ok.type = "button";
    ok.className = "btn";
    ok.textContent = "OK";
    buttons.append(ok);
    el.append(bar, body, buttons);
    el.setAttribute("aria-labelledby", title.id);
    el.setAttribute("aria-describedby", message.id);
    const boxVeil = document.createElement("div");
    boxVeil.className = "veil";
    boxVeil.style.zIndex = "59";
    desktop.append(boxVeil, el);
    // Centred over the window it belongs to.
    const o = owner.el;
    el.style.left = Math.round(o.offsetLeft + (o.offsetWidth - el.offsetWidth) / 2) + "px";
    el.style.top = Math.round(o.offsetTop + (o.offsetHeight - el.offsetHeight) / 2) + "px";
    const before = focusGoingTo || document.activeElement;
    boxUp = { el, ok };
    const confirm = () => {
      el.remove();
      boxVeil.remove();
      boxUp = null;
      if (before && before.focus) before.focus();
      done();
    };
    ok.addEventListener("click", confirm);
    el.addEventListener("mousedown", (e) => { if (e.target !== ok) e.preventDefault(); });
    boxUp.confirm = confirm;
    ok.focus();
  }

  function startTimer() {
    if (timer !== null || timerStopped || ended) return;
    timer = setInterval(() => send("main", "timer"), BLINK_MS);
  }

  function stopTimer() {
    if (timer !== null) clearInterval(timer);
    timer = null;
  }

  function end() {
    ended = true;
    stopTimer();
    const german = document.documentElement.lang === "de" ? 1 : 0;
    window.close();
    // Where the browser keeps a tab it did not open by script.
    setTimeout(() => {
      const line = document.createElement("p");
      line.className = "ended";
      line.textContent = tables.ended[german] + " ";
      const again = document.createElement("a");
      again.href = "./";
      again.textContent = tables.again[german];
      line.append(again);
      document.body.replaceChildren(line);
      document.title = tables.ended[german];
    }, 50);
  }

  // ---- keyboard -----------------------------------------------------------

  function activeWindow() {
    return modalStack.length ? modalStack[modalStack.length - 1].w : windows.main;
  }

  document.addEventListener("keydown", (e) => {
    if (ended) return;
    if (fading) {
      e.preventDefault();
      e.stopPropagation();
      return;
    }
    if (boxUp) {
      e.preventDefault();
      e.stopPropagation();
      if (!e.repeat && (e.key === "Enter" || e.key === " " || e.key === "Escape")) boxUp.confirm();
      else boxUp.ok.focus();
      return;
    }
    if (e.key === "Tab") {
      // Tab goes round the window in the tables' order and never leaves it.
      const list = focusables(activeWindow());
      if (!list.length) return;
      e.preventDefault();
      const at = list.indexOf(document.activeElement);
      const next = at < 0 ? 0 : (at + (e.shiftKey ? list.length - 1 : 1)) % list.length;
      list[next].focus();
    }
  }, true);

  // ---- layout -------------------------------------------------------------

  function layout() {
    const main = windows.main;
    const outerWidth = main.el.offsetWidth;
    const viewport = document.documentElement.clientWidth;
    // Narrower than the window: the whole desktop scales to fit.
    const scale = viewport < outerWidth + 16 ? viewport / (outerWidth + 16) : 1;
    desktop.style.transform = scale < 1 ? `scale(${scale})` : "";
    const width = viewport / scale;
    const left = Math.max(8, Math.floor((width - outerWidth) / 2));
    const top = 8;
    moveWindow(main, left, top);
    desktop.style.width = width + "px";
    desktop.style.height = (main.el.offsetHeight + 16) + "px";
    document.body.style.height = Math.ceil((main.el.offsetHeight + 16) * scale) + "px";
    module.ccall("quirvantor_placed", null, ["number", "number", "number", "number"],
                 [left, top, outerWidth, main.el.offsetHeight]);
  }

  // ---- start --------------------------------------------------------------

  function loadModule() {
    // From disk the module cannot be fetched: its embedded copy is read instead.
    const bytes = location.protocol === "file:" ? decode(self.quirvantorWasm) : null;
    return Quirvantor({
      instantiateWasm(imports, receive) {
        const compiled = bytes ? WebAssembly.instantiate(bytes, imports)
                               : WebAssembly.instantiateStreaming(fetch("quirvantor.wasm"), imports);
        compiled.then((result) => receive(result.instance));
        return {};
      },
    });
  }

  // The window font: fetched where the page is served, read from the
  // embedded copy where it is opened from disk (which refuses font fetches).
  function loadFonts() {
    const faces = [["sans.woff2", "400", "quirvantorSans"], ["sans-bold.woff2", "700", "quirvantorSansBold"]];
    return Promise.all(faces.map(([file, weight, embedded]) => {
      const source = location.protocol === "file:" ? decode(self[embedded]) : `url("${file}")`;
      const face = new FontFace("Quirvantor Sans", source, { weight });
      document.fonts.add(face);
      return face.load();
    }));
  }

  function decode(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function loadEmbedded() {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "quirvantor-embedded.js";
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
  }

  async function start() {
    if (location.protocol === "file:") {
      await loadEmbedded();
    } else {
      // Installable where it is served; from disk the manifest cannot be read.
      const manifest = document.createElement("link");
      manifest.rel = "manifest";
      manifest.href = "manifest.webmanifest";
      document.head.append(manifest);
    }
    const fonts = loadFonts();
    module = await loadModule();
    tables = JSON.parse(module.ccall("quirvantor_tables", "string", [], []));
    passMark("quirvantor_start");
    document.body.append(veil);
    for (const id of ["main", "teiler", "about"]) buildWindow(id, tables[id]);
    for (const w of Object.values(windows)) for (const p of w.pendingPopups || []) w.client.append(p);
    await fonts;
    layout();
    addEventListener("resize", layout);
    addEventListener("languagechange", () => {
      passMark("quirvantor_mark");
      send("main", "settings");
    });
    requestAnimationFrame(() => requestAnimationFrame(() => {
      send("main", "activate");
      document.documentElement.lang = module.ccall("quirvantor_german", "number", [], []) ? "de" : "en";
      // The windows show from this frame on (style.css), and only now take
      // the focus and the blink: no key or tick reaches them before.
      document.documentElement.dataset.ready = "";
      startTimer();
      const first = focusables(windows.main)[0];
      if (first) first.focus();
      // When the main window is drawn and answers, for the benchmark.
      performance.mark("quirvantor-ready");
    }));
    if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js");
  }

  start();
})();
