// The page around the program: checks that the browser can run it, loads it,
// scales the canvas, passes the keys on, offers printouts and the export and
// import of the pupil's files. Written in the JavaScript that old browsers
// still read, so that they can show why they cannot run the program.
(function () {
  'use strict';
  var canvas = document.getElementById('programm');
  var message = document.getElementById('meldung');
  var running = false;
  var ended = false;
  var notice = '';  // shown once the program runs
  var errorOutput = '';

  function say(text, isError) {
    message.textContent = text;
    message.className = isError ? 'fehler' : '';
  }
  function fail(text) {
    say(text, true);
    running = false;
  }

  window.onerror = function (text) {
    if (!ended) fail('Linguatrix konnte nicht starten: ' + text);
  };

  // What tests and measurements read: the waits for a key so far and the
  // time of the first (milliseconds since the page began to load); a test may
  // set onWait before the page loads.
  var state = window.linguatrix = window.linguatrix || {};
  state.firstWaitMs = null;
  state.waits = 0;

  // ---- can this browser run it? ----
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Dieser Browser kann Linguatrix nicht ausführen: ihm fehlt WebAssembly. ' +
         'Bitte öffnen Sie die Seite in einem aktuellen Chrome, Firefox, Edge oder Safari.');
    return;
  }
  if (typeof Promise === 'undefined' || !window.indexedDB) {
    fail('Dieser Browser kann Linguatrix nicht ausführen: ihm fehlt der Speicher für Webseiten (IndexedDB). ' +
         'Bitte öffnen Sie die Seite in einem aktuellen Browser.');
    return;
  }
  // ---- the program and the delivered files, fetched at once ----
  // From a web server: latein.wasm compiled while it arrives, and daten.bin.
  // Opened from disk, where a browser fetches no files, both come as one
  // script (latein-lokal.js) once the program may start.
  var fromServer = /^https?:$/.test(location.protocol) && typeof fetch === 'function';
  function missing(name) {
    return 'Linguatrix konnte nicht geladen werden: die Datei ' + name + ' fehlt oder ist nicht erreichbar.';
  }
  function fetchFile(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw missing(name);
      return response;
    }, function () { throw missing(name); });
  }
  function compile(bytes) { return WebAssembly.compile(bytes); }
  function compileProgram() {
    return fetchFile('latein.wasm').then(function (response) {
      if (typeof WebAssembly.compileStreaming !== 'function') return response.arrayBuffer().then(compile);
      // A server that does not give .wasm files the type application/wasm
      // defeats the compilation on arrival, not the program.
      var copy = response.clone();
      return WebAssembly.compileStreaming(response).then(null, function () {
        return copy.arrayBuffer().then(compile);
      });
    });
  }
  // daten.bin: "LXDATEN1", the index's length, the index (JSON), the files.
  // A file that is part of another ("in", from "at") has no bytes of its own.
  function unpackDelivered(buffer) {
    var bytes = new Uint8Array(buffer);
    var magic = String.fromCharCode.apply(null, bytes.subarray(0, 8));
    if (magic !== 'LXDATEN1' || bytes.length < 12) throw 'Die Datei daten.bin ist beschädigt.';
    var length = new DataView(buffer).getUint32(8, true);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(12, 12 + length)));
    var at = 12 + length;
    var byName = {};
    var files = index.map(function (entry) {
      var file = { name: entry.name, sha256: entry.sha256, bytes: null };
      if (entry['in'] === undefined) {
        file.bytes = bytes.subarray(at, at + entry.size);
        at += entry.size;
        if (at > bytes.length) throw 'Die Datei daten.bin ist beschädigt.';
        byName[entry.name] = file;
      }
      return file;
    });
    index.forEach(function (entry, i) {
      if (entry['in'] === undefined) return;
      var host = byName[entry['in']];
      if (!host || entry.at + entry.size > host.bytes.length) throw 'Die Datei daten.bin ist beschädigt.';
      files[i].bytes = host.bytes.subarray(entry.at, entry.at + entry.size);
    });
    return files;
  }
  function fromBase64(text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }
  var program = null;    // a promise of the compiled program
  var delivered = null;  // a promise of the delivered files
  if (fromServer) {
    program = compileProgram();
    delivered = fetchFile('daten.bin').then(function (response) { return response.arrayBuffer(); }).then(unpackDelivered);
    // Settled here, so that a tab that has to wait logs no unhandled failure.
    program.then(null, function () {});
    delivered.then(null, function () {});
  }

  var storageRefused = 'Der Browser verweigert dieser Seite den Speicher, in dem Linguatrix Ihre Dateien ' +
      '(eigene Nomen und Verben, Wörterbücher, Einstellungen) aufbewahrt. Im privaten Modus oder wenn Cookies und ' +
      'Website-Daten gesperrt sind, geht das nicht: bitte erlauben Sie der Seite, Daten zu speichern, und laden Sie sie neu.';
  // Whether the browser grants the storage, asked while the tab waits for
  // its turn (below).
  var refused = false;
  var storageGranted = new Promise(function (resolve) {
    var probe;
    try {
      probe = window.indexedDB.open('linguatrix-probe');
    } catch (e) {
      resolve(false);
      return;
    }
    probe.onerror = function (event) {
      if (event && event.preventDefault) event.preventDefault();
      resolve(false);
    };
    probe.onsuccess = function () {
      probe.result.close();
      resolve(true);
    };
  });
  storageGranted.then(function (granted) {
    if (granted) return;
    refused = true;
    fail(storageRefused);
  });
  startAlone();

  // One copy of the program at a time in this browser: a second tab would
  // write its older copy of the files over the first one's stores. The lock
  // is held until the page goes away; a tab that finds it taken waits in the
  // browser's queue and starts as soon as the other tab is closed (on a
  // reload, the page before holds it for a moment still, so the notice only
  // comes after a second).
  function startAlone() {
    if (!navigator.locks || !navigator.locks.request) {
      storageGranted.then(function (granted) { if (granted) start(); });
      return;
    }
    var granted = false;
    var noticeTimer = setTimeout(function () {
      if (granted || refused) return;
      say('Linguatrix läuft in diesem Browser schon in einem anderen Tab oder Fenster. Bitte arbeiten Sie dort ' +
          'weiter: zwei gleichzeitig würden einander die gespeicherten Dateien überschreiben. Sobald Sie das ' +
          'andere schließen, startet Linguatrix hier von selbst.');
      state.waitingForTab = true;
    }, 1000);
    navigator.locks.request('linguatrix-arbeitsordner', function () {
      granted = true;
      clearTimeout(noticeTimer);
      // Not held up by the question for the storage: without it the
      // program's own start says the same.
      if (refused) return null;
      if (state.waitingForTab) say('Linguatrix wird geladen …');
      state.waitingForTab = false;
      start();
      return new Promise(function () {});
    });
  }

  // ---- the canvas, scaled by whole numbers where the page is large enough ----
  function fit() {
    var box = document.getElementById('bildschirm');
    var width = box.clientWidth;
    var height = box.clientHeight;
    var scale = Math.min(width / canvas.width, height / canvas.height);
    if (scale >= 1) scale = Math.floor(scale);
    if (!(scale > 0)) scale = 1;
    canvas.style.width = Math.floor(canvas.width * scale) + 'px';
    canvas.style.height = Math.floor(canvas.height * scale) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  document.getElementById('vollbild').onclick = function () {
    var box = document.getElementById('bildschirm');
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (box.requestFullscreen) {
      box.requestFullscreen().then(fit, function () {});
    }
    canvas.focus();
  };

  // ---- keys: on the canvas the program's, F1 to F12 too ----
  function isControl(target) {
    return target && target !== canvas && /^(BUTTON|INPUT|SELECT|TEXTAREA|A)$/.test(target.tagName);
  }
  document.addEventListener('keydown', function (event) {
    if (!running || event.isComposing) return;
    if (event.target === typing ? typesIntoInput(event) : isControl(event.target)) return;
    state.lastKeyMs = performance.now();
    // The speaker may sound only after the pupil's first key or click. Setting
    // up its audio holds the page up for a moment (some 50 ms in headless
    // chromium): done when the page is idle, not in the key's frame.
    whenIdle(window.Module.lx.startAudio);
    if (window.Module.lx.keyDown(event)) {
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);
  canvas.addEventListener('mousedown', function () {
    canvas.focus();
    if (running) whenIdle(window.Module.lx.startAudio);
  });

  // ---- touch devices: their on-screen keyboard and a row of keys ----
  // A touch on the screen focuses an input that is not seen, which brings up
  // the device's keyboard; what it types (umlauts and ß too, also when a
  // keyboard composes them) goes to the program as typed characters. Keys of
  // its own (Return, Backspace, a physical keyboard's arrows or F1) go as keys.
  var typing = document.getElementById('tastatur');
  var keyRow = document.getElementById('tasten');
  var composing = false;
  function sendKey(key, code) {
    if (!running) return false;
    whenIdle(window.Module.lx.startAudio);
    return window.Module.lx.keyDown({ key: key, code: code || '' });
  }
  function sendText(text) {
    for (var i = 0; i < text.length; i++) {
      var c = text.charAt(i);
      var unit = text.charCodeAt(i);
      if (unit >= 0xd800 && unit < 0xdc00 && i + 1 < text.length) c += text.charAt(++i);
      if (c === '\n' || c === '\r') sendKey('Enter', 'Enter');
      else sendKey(c);
    }
  }
  function touched() {
    if (document.body.className.indexOf('beruehrung') < 0) {
      document.body.className += ' beruehrung';
      fit();
    }
  }
  canvas.addEventListener('touchend', function (event) {
    touched();
    // No mouse events after it: they would give the focus back to the canvas.
    event.preventDefault();
    typing.focus();
    if (running) whenIdle(window.Module.lx.startAudio);
  });
  typing.addEventListener('compositionstart', function () { composing = true; });
  typing.addEventListener('compositionend', function (event) {
    composing = false;
    sendText(event.data || '');
    typing.value = '';
  });
  typing.addEventListener('beforeinput', function (event) {
    if (composing || event.isComposing) return;
    if (event.inputType === 'insertText' && event.data) {
      sendText(event.data);
    } else if (event.inputType === 'deleteContentBackward') {
      sendKey('Backspace', 'Backspace');
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      sendKey('Enter', 'Enter');
    } else {
      return;
    }
    event.preventDefault();
  });
  // Whatever still reached the input (a browser without beforeinput, a
  // keyboard's replacement of a word) is typed and cleared.
  typing.addEventListener('input', function () {
    if (composing || !typing.value) return;
    sendText(typing.value);
    typing.value = '';
  });
  // Return and the other keys of the input's keyboard come as key events.
  function typesIntoInput(event) {
    if (composing || event.isComposing || event.keyCode === 229) return true;
    if (event.key === 'Unidentified' || event.key === 'Process' || event.key === 'Dead') return true;
    var oneCharacter = event.key && (event.key.length === 1 || (event.key.length === 2 &&
        event.key.charCodeAt(0) >= 0xd800 && event.key.charCodeAt(0) < 0xdc00));
    return oneCharacter && !event.ctrlKey && !event.altKey && !event.metaKey;
  }
  Array.prototype.forEach.call(keyRow.querySelectorAll('button'), function (button) {
    // The focus stays where it is (the input keeps the keyboard up).
    button.addEventListener('mousedown', function (event) { event.preventDefault(); });
    button.addEventListener('touchstart', touched, { passive: true });
    button.addEventListener('click', function () {
      var key = button.getAttribute('data-key');
      sendKey(key, key.length > 1 ? key : '');
    });
  });

  // ---- the screen's text for screen readers ----
  // Whenever the program waits, the rows of the screen as text (no colours,
  // no frame lines) in an element that is read but not seen; only the rows
  // that changed are replaced, so a screen reader announces what is new. A
  // graphics screen gives its texts as a terminal without pixel graphics
  // draws them (a table's forms, a chart's numbers); a picture, which has
  // none, says what it is.
  var mirror = document.getElementById('vorlesen');
  var mirrorRows = [];
  for (var r = 0; r < 25; r++) mirrorRows.push(mirror.appendChild(document.createElement('div')));
  function readableRow(row) {
    return row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
  }
  function mirrorScreen() {
    var lx = window.Module.lx;
    var rows = lx.screenText().split('\n').map(readableRow);
    if (!lx.screenIsText() && !rows.some(Boolean)) rows = ['Grafikbildschirm'];
    for (var i = 0; i < mirrorRows.length; i++) {
      var text = rows[i] || '';
      if (mirrorRows[i].textContent !== text) mirrorRows[i].textContent = text;
    }
  }

  function whenIdle(task) {
    if (window.requestIdleCallback) window.requestIdleCallback(task, { timeout: 1000 });
    else setTimeout(task, 0);
  }

  // ---- printouts: a text download and the print dialog ----
  var printout = '';
  var printBar = document.getElementById('ausdruck');
  function timestamp() {
    var d = new Date();
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + '-' + two(d.getHours()) +
           two(d.getMinutes());
  }
  function download(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }
  function showPrintout() {
    var lines = printout.split('\n').length - (/\n$/.test(printout) ? 1 : 0);
    var pages = printout.split('\f').filter(function (p) { return /\S/.test(p); }).length;
    document.getElementById('ausdruck-text').textContent =
        'Ein Ausdruck ist fertig (' + lines + (lines === 1 ? ' Zeile' : ' Zeilen') +
        (pages > 1 ? ', ' + pages + ' Seiten' : '') + ').';
    printBar.hidden = false;
    fit();
  }
  document.getElementById('ausdruck-speichern').onclick = function () {
    download(new Blob([printout], { type: 'text/plain;charset=utf-8' }), 'ausdruck-' + timestamp() + '.txt');
    canvas.focus();
  };
  document.getElementById('ausdruck-drucken').onclick = function () {
    var pages = document.getElementById('druckseiten');
    pages.textContent = '';
    printout.split('\f').forEach(function (text) {
      if (!/\S/.test(text)) return;
      var pre = document.createElement('pre');
      pre.textContent = text.replace(/\r\n/g, '\n');
      pages.appendChild(pre);
    });
    window.print();
    canvas.focus();
  };
  document.getElementById('ausdruck-weg').onclick = function () {
    printout = '';
    printBar.hidden = true;
    fit();
    canvas.focus();
  };

  // ---- export and import of the pupil's files, as one ZIP file ----
  var crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = [];
      for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    var crc = 0xffffffff;
    for (var i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }
  function zip(files) {
    var parts = [];
    var central = [];
    var offset = 0;
    function header(size) { var b = new DataView(new ArrayBuffer(size)); return b; }
    files.forEach(function (file) {
      var name = new TextEncoder().encode(file.name);
      var d = file.modified instanceof Date ? file.modified : new Date();
      var time = (d.getHours() << 11) | (d.getMinutes() << 5) | (d.getSeconds() >> 1);
      var date = ((d.getFullYear() - 1980) << 9) | ((d.getMonth() + 1) << 5) | d.getDate();
      var crc = crc32(file.bytes);
      var local = header(30);
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint16(6, 0x0800, true);  // names in UTF-8
      local.setUint16(10, time, true);
      local.setUint16(12, date, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, file.bytes.length, true);
      local.setUint32(22, file.bytes.length, true);
      local.setUint16(26, name.length, true);
      var entry = header(46);
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 20, true);
      entry.setUint16(6, 20, true);
      entry.setUint16(8, 0x0800, true);
      entry.setUint16(12, time, true);
      entry.setUint16(14, date, true);
      entry.setUint32(16, crc, true);
      entry.setUint32(20, file.bytes.length, true);
      entry.setUint32(24, file.bytes.length, true);
      entry.setUint16(28, name.length, true);
      entry.setUint32(42, offset, true);
      parts.push(local.buffer, name, file.bytes);
      central.push(entry.buffer, name);
      offset += 30 + name.length + file.bytes.length;
    });
    var centralSize = central.reduce(function (sum, p) { return sum + p.byteLength; }, 0);
    var end = header(22);
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    return new Blob(parts.concat(central, [end.buffer]), { type: 'application/zip' });
  }

  // The entries of a ZIP file (stored or deflated) as {name, bytes}; a
  // promise, rejected with a German message.
  function unzip(buffer) {
    var view = new DataView(buffer);
    var bytes = new Uint8Array(buffer);
    var endAt = -1;
    for (var i = buffer.byteLength - 22; i >= 0 && i >= buffer.byteLength - 22 - 65535; i--) {
      if (view.getUint32(i, true) === 0x06054b50) { endAt = i; break; }
    }
    if (endAt < 0) return Promise.reject('Das ist keine ZIP-Datei.');
    var count = view.getUint16(endAt + 10, true);
    var at = view.getUint32(endAt + 16, true);
    var entries = [];
    for (var n = 0; n < count; n++) {
      if (at + 46 > buffer.byteLength || view.getUint32(at, true) !== 0x02014b50) {
        return Promise.reject('Die ZIP-Datei ist beschädigt.');
      }
      var method = view.getUint16(at + 10, true);
      var crc = view.getUint32(at + 16, true);
      var packed = view.getUint32(at + 20, true);
      var size = view.getUint32(at + 24, true);
      var nameLength = view.getUint16(at + 28, true);
      var extra = view.getUint16(at + 30, true);
      var comment = view.getUint16(at + 32, true);
      var local = view.getUint32(at + 42, true);
      var name = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength));
      at += 46 + nameLength + extra + comment;
      if (/\/$/.test(name)) continue;  // a folder
      if (local + 30 > buffer.byteLength || view.getUint32(local, true) !== 0x04034b50) {
        return Promise.reject('Die ZIP-Datei ist beschädigt.');
      }
      var start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (start + packed > buffer.byteLength) return Promise.reject('Die ZIP-Datei ist beschädigt.');
      entries.push({ name: name, method: method, crc: crc, size: size, data: bytes.slice(start, start + packed) });
    }
    return Promise.all(entries.map(function (entry) {
      var inflated;
      if (entry.method === 0) {
        inflated = Promise.resolve(entry.data);
      } else if (entry.method === 8 && typeof DecompressionStream === 'function') {
        var stream = new Blob([entry.data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
        inflated = new Response(stream).arrayBuffer().then(function (b) { return new Uint8Array(b); });
      } else {
        return Promise.reject(entry.name + ': so gepackte Dateien kann der Browser nicht auspacken.');
      }
      return inflated.then(function (data) {
        if (data.length !== entry.size || crc32(data) !== entry.crc) {
          return Promise.reject(entry.name + ': die Datei ist in der ZIP-Datei beschädigt.');
        }
        return { name: entry.name, bytes: data };
      });
    }));
  }

  // A name the program can have among its files: no folders, no leading dot,
  // no control characters, as the program's own names.
  function acceptableName(name) {
    return name.length > 0 && name.length <= 64 && name.charAt(0) !== '.' && !/[\/\\:\u0000-\u001f\u007f]/.test(name);
  }

  // The card box of the vocabulary quiz (the program's --karteikasten): kept
  // in the browser, given to the program when it starts.
  var cardBoxKey = 'linguatrix-karteikasten';
  var cardBoxBox = document.getElementById('karteikasten');
  function cardBoxChosen() {
    try { return window.localStorage.getItem(cardBoxKey) === 'ja'; } catch (e) { return false; }
  }
  cardBoxBox.checked = cardBoxChosen();
  cardBoxBox.onchange = function () {
    try {
      if (cardBoxBox.checked) window.localStorage.setItem(cardBoxKey, 'ja');
      else window.localStorage.removeItem(cardBoxKey);
    } catch (e) {
      say('Der Browser kann sich die Wahl nicht merken.', true);
      return;
    }
    if (running) {
      say(cardBoxBox.checked ? 'Der Karteikasten gilt ab dem nächsten Start von Linguatrix (die Seite neu laden).'
                             : 'Ab dem nächsten Start von Linguatrix fragt die Vokabelabfrage ohne Karteikasten.');
    }
    canvas.focus();
  };

  document.getElementById('sichern').onclick = function () {
    canvas.focus();
    if (!running && !ended) return;
    var files = window.Module.lx.pupilFiles();
    if (!files.length) {
      say('Es gibt noch keine eigenen Dateien: alle Dateien sind so, wie sie geliefert wurden.');
      return;
    }
    download(zip(files), 'linguatrix-dateien-' + timestamp() + '.zip');
    say('Gesichert: ' + files.map(function (f) { return f.name; }).join(', ') + '.');
  };
  document.getElementById('laden').onclick = function () {
    if (running || ended) document.getElementById('ladedatei').click();
  };
  document.getElementById('ladedatei').onchange = function () {
    var input = this;
    var file = input.files && input.files[0];
    input.value = '';
    canvas.focus();
    if (!file) return;
    new Response(file).arrayBuffer().then(unzip).then(function (files) {
      var bad = files.filter(function (f) { return !acceptableName(f.name.replace(/^.*\//, '')); });
      if (bad.length) return Promise.reject('Unzulässiger Dateiname: ' + bad[0].name);
      files.forEach(function (f) { f.name = f.name.replace(/^.*\//, ''); });
      if (!files.length) return Promise.reject('Die ZIP-Datei enthält keine Dateien.');
      var names = files.map(function (f) { return f.name; }).join(', ');
      if (!window.confirm('Diese Dateien ersetzen die gleichnamigen im Browser: ' + names +
                          '.\nLinguatrix startet danach neu. Weiter?')) {
        return null;
      }
      return window.Module.lx.importFiles(files).then(function (ok) {
        if (!ok) return Promise.reject('Der Browser hat die Dateien nicht gespeichert.');
        location.reload();
      });
    }).catch(function (why) {
      say('Die Dateien wurden nicht geladen: ' + why, true);
    });
  };

  // ---- loading and running the program ----
  function loadScript(src, then) {
    var script = document.createElement('script');
    script.src = src;
    script.onload = then;
    script.onerror = function () {
      fail('Linguatrix konnte nicht geladen werden: die Datei ' + src + ' fehlt oder ist nicht erreichbar.');
    };
    document.body.appendChild(script);
  }

  function start() {
    // Asks the browser to keep the files even when the disk gets full.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    window.Module = {
      canvas: canvas,
      print: function () {},
      printErr: function (text) { errorOutput += text + '\n'; },
      onRuntimeInitialized: function () {
        running = true;
        say(notice);
        canvas.focus();
        keepForOffline();
      },
      onAbort: function (what) {
        running = false;
        fail('Linguatrix ist mit einem Fehler stehen geblieben: ' + what + '. Ihre gespeicherten Dateien bleiben ' +
             'erhalten; bitte laden Sie die Seite neu.');
      },
      page: {
        cardBox: cardBoxChosen(),
        ended: function (code) {
          running = false;
          ended = true;
          if (errorOutput) {
            say(errorOutput.trim(), true);
          } else {
            say('Linguatrix ist beendet. Zum Neustart die Seite neu laden.' + (code ? ' (Ende mit Code ' + code + ')' : ''));
          }
          state.exitCode = code;
        },
        crashed: function (what) {
          running = false;
          fail('Linguatrix ist mit einem Fehler stehen geblieben: ' + what + '. Ihre gespeicherten Dateien bleiben ' +
               'erhalten; bitte laden Sie die Seite neu.');
        },
        fatal: function (kind, detail) {
          fail(kind === 'storage' ? storageRefused + ' (' + detail + ')' : detail);
        },
        storageFailed: function () {
          say('Achtung: der Browser hat die letzte Änderung nicht gespeichert (ist der Speicher voll?). ' +
              'Bitte sichern Sie Ihre Dateien mit „Dateien sichern“.', true);
        },
        keptFiles: function (names) {
          notice = 'Von Ihnen geänderte Dateien bleiben erhalten: ' + names.join(', ') + '.';
        },
        printout: function (text) {
          printout += text;
          showPrintout();
        },
        // The program waits for a key; for tests and measurements.
        waiting: function (timeoutMs) {
          mirrorScreen();
          if (timeoutMs >= 0) return;
          state.waits++;
          if (state.firstWaitMs === null) state.firstWaitMs = performance.now();
          if (state.onWait) state.onWait();
        }
      }
    };
    if (fromServer) {
      run();
    } else {
      loadScript('latein-lokal.js', function () {
        var local = window.LINGUATRIX_LOCAL;
        program = Promise.resolve(fromBase64(local.wasm)).then(compile);
        delivered = Promise.resolve(local.data).then(function (text) { return unpackDelivered(fromBase64(text).buffer); });
        window.LINGUATRIX_LOCAL = null;
        run();
      });
    }
  }

  // After the first visit from a web server the page starts without a
  // network: a service worker keeps its files (sw.js). Registered once the
  // program runs, so that it does not compete with the page's own loading.
  function keepForOffline() {
    if (!fromServer || !navigator.serviceWorker || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function () { state.offlineReady = true; }, function () {});
  }

  // The program's glue, handed the compiled program and the delivered files.
  function run() {
    var Module = window.Module;
    Module.delivered = delivered;
    Module.instantiateWasm = function (imports, receive) {
      program.then(function (compiled) {
        return WebAssembly.instantiate(compiled, imports).then(function (instance) { receive(instance, compiled); });
      }).then(null, function (why) {
        fail(typeof why === 'string' ? why : 'Linguatrix konnte nicht starten: ' + why);
      });
      return {};
    };
    loadScript('latein.js', function () {});
  }
})();
