// The page's side of the web frontend (src/platform/frontends/web): the
// canvas, the keys, the speaker, the working folder in the browser's storage
// and the printouts. Runs inside the program's glue, before the program.
/* global Module, FS, IDBFS, HEAPU8, HEAPU32, addRunDependency, removeRunDependency */
(function () {
  'use strict';
  var page = Module.page;
  var workDir = '/arbeit';
  var notesName = '.geliefert';  // checksums of the copies delivered last, as tools/prepare-workdir.sh keeps them

  // ---- SHA-256, for the checksums of the delivered files ----
  var K = [];
  (function () {
    var n = 2, found = 0;
    function frac(x) { return ((x - Math.floor(x)) * 4294967296) >>> 0; }
    while (found < 64) {
      var prime = true;
      for (var d = 2; d * d <= n; d++) if (n % d === 0) { prime = false; break; }
      if (prime) K[found++] = frac(Math.cbrt(n));
      n++;
    }
  })();
  function sha256(bytes) {
    var h = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];
    var length = bytes.length;
    var blocks = ((length + 9 + 63) >> 6) << 6;
    var data = new Uint8Array(blocks);
    data.set(bytes);
    data[length] = 0x80;
    var bits = length * 8;
    for (var i = 0; i < 8; i++) data[blocks - 1 - i] = Math.floor(bits / Math.pow(2, 8 * i)) & 0xff;
    var w = new Array(64);
    for (var off = 0; off < blocks; off += 64) {
      for (var t = 0; t < 16; t++) {
        var p = off + t * 4;
        w[t] = ((data[p] << 24) | (data[p + 1] << 16) | (data[p + 2] << 8) | data[p + 3]) >>> 0;
      }
      for (t = 16; t < 64; t++) {
        var a0 = w[t - 15], a1 = w[t - 2];
        var s0 = ((a0 >>> 7) | (a0 << 25)) ^ ((a0 >>> 18) | (a0 << 14)) ^ (a0 >>> 3);
        var s1 = ((a1 >>> 17) | (a1 << 15)) ^ ((a1 >>> 19) | (a1 << 13)) ^ (a1 >>> 10);
        w[t] = (w[t - 16] + s0 + w[t - 7] + s1) >>> 0;
      }
      var a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
      for (t = 0; t < 64; t++) {
        var S1 = ((e >>> 6) | (e << 26)) ^ ((e >>> 11) | (e << 21)) ^ ((e >>> 25) | (e << 7));
        var ch = (e & f) ^ (~e & g);
        var t1 = (hh + S1 + ch + K[t] + w[t]) >>> 0;
        var S0 = ((a >>> 2) | (a << 30)) ^ ((a >>> 13) | (a << 19)) ^ ((a >>> 22) | (a << 10));
        var maj = (a & b) ^ (a & c) ^ (b & c);
        var t2 = (S0 + maj) >>> 0;
        hh = g; g = f; f = e; e = (d + t1) >>> 0; d = c; c = b; b = a; a = (t1 + t2) >>> 0;
      }
      h[0] = (h[0] + a) >>> 0; h[1] = (h[1] + b) >>> 0; h[2] = (h[2] + c) >>> 0; h[3] = (h[3] + d) >>> 0;
      h[4] = (h[4] + e) >>> 0; h[5] = (h[5] + f) >>> 0; h[6] = (h[6] + g) >>> 0; h[7] = (h[7] + hh) >>> 0;
    }
    return h.map(function (x) { return ('0000000' + x.toString(16)).slice(-8); }).join('');
  }

  function path(name) { return workDir + '/' + name; }
  function exists(p) { try { FS.stat(p); return true; } catch (e) { return false; } }

  // Writes a file whole under a new name first, then puts it in place.
  function writeWhole(name, bytes) {
    FS.writeFile(path(name) + '.neu', bytes);
    FS.rename(path(name) + '.neu', path(name));
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  function readNotes() {
    var notes = {};
    if (exists(path(notesName))) {
      FS.readFile(path(notesName), { encoding: 'utf8' }).split('\n').forEach(function (line) {
        var space = line.indexOf(' ');
        if (space > 0) notes[line.slice(space + 1)] = line.slice(0, space);
      });
    }
    return notes;
  }

  // The delivered files ({name, sha256, bytes}) into the working folder: a
  // file is replaced only when it is missing or still exactly the copy that
  // was delivered last time, so that what the pupil changed (own nouns and
  // verbs, dictionaries, settings) is never overwritten. Returns the names of
  // the changed files kept instead of a newer delivered copy, and whether
  // anything was written. A changed file kept once is not reported again for
  // the same delivered copy: the notes then name that copy.
  function deliver(delivered) {
    var notes = readNotes();
    var kept = [];
    var wrote = false;
    delivered.forEach(function (file) {
      var target = path(file.name);
      // The same copy as delivered last time: whether the pupil changed it
      // or not, it stays, and it was reported already.
      if (notes[file.name] === file.sha256 && exists(target)) return;
      if (exists(target)) {
        var current = FS.readFile(target);
        if (sameBytes(current, file.bytes)) {
          if (notes[file.name] !== file.sha256) { notes[file.name] = file.sha256; wrote = true; }
          return;
        }
        if (sha256(current) !== notes[file.name]) {
          if (notes[file.name] !== file.sha256) {
            kept.push(file.name);
            notes[file.name] = file.sha256;
            wrote = true;
          }
          return;
        }
      }
      writeWhole(file.name, file.bytes);
      notes[file.name] = file.sha256;
      wrote = true;
    });
    if (wrote) {
      writeWhole(notesName, Object.keys(notes).sort().map(function (n) { return notes[n] + ' ' + n + '\n'; }).join(''));
    }
    return { kept: kept, wrote: wrote };
  }

  // ---- the working folder written through to IndexedDB ----
  var changed = false;
  var syncing = Promise.resolve(true);
  function syncToStorage() {
    syncing = syncing.then(function () {
      return new Promise(function (resolve) {
        FS.syncfs(false, function (err) { resolve(!err); });
      });
    });
    return syncing;
  }
  // Every change of the file system marks the folder as changed; the program
  // writes it through before it goes on (web_frontend.cpp).
  function trackChanges() {
    ['write', 'rename', 'unlink', 'rmdir', 'mkdir', 'mknod', 'truncate', 'ftruncate', 'chmod', 'fchmod', 'symlink',
     'utime'].forEach(function (op) {
      var original = FS[op];
      FS[op] = function () {
        changed = true;
        return original.apply(this, arguments);
      };
    });
  }

  // The pupil's files: everything in the working folder but the delivered
  // copies still unchanged and the program's hidden files.
  function pupilFiles() {
    var notes = readNotes();
    return FS.readdir(workDir).filter(function (name) {
      if (name.charAt(0) === '.' || !FS.isFile(FS.stat(path(name)).mode)) return false;
      return sha256(FS.readFile(path(name))) !== notes[name];
    }).sort().map(function (name) {
      return { name: name, bytes: FS.readFile(path(name)), modified: FS.stat(path(name)).mtime };
    });
  }

  function importFiles(files) {
    files.forEach(function (file) { writeWhole(file.name, file.bytes); });
    return syncToStorage();
  }

  // ---- the canvas, the keys, the speaker ----
  var context = null;
  var image = null;
  var keys = [];
  var wake = null;
  var audio = null;
  var oscillator = null;
  var gain = null;

  function wakeUp() {
    if (wake) wake();
  }

  Module.lx = {
    draws: 0,
    waits: 0,
    draw: function (pointer, width, height) {
      if (!context) context = Module.canvas.getContext('2d', { alpha: false });
      if (!image || image.width !== width || image.height !== height) image = context.createImageData(width, height);
      image.data.set(HEAPU8.subarray(pointer, pointer + width * height * 4));
      context.putImageData(image, 0, 0);
      Module.lx.draws++;
      Module.lx.lastDrawMs = performance.now();
      if (Module.lx.firstDrawMs === undefined) Module.lx.firstDrawMs = Module.lx.lastDrawMs;
    },
    nextKey: function () { return keys.length ? keys.shift() : -1; },
    sleep: function (ms) {
      return new Promise(function (resolve) {
        var timer = null;
        wake = function () {
          wake = null;
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        if (ms >= 0) timer = setTimeout(wake, ms);
      });
    },
    // A keydown event for the program; false when the browser keeps it.
    keyDown: function (event) {
      var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                      (event.getModifierState && event.getModifierState('AltGraph') ? 8 : 0) | (event.metaKey ? 16 : 0);
      // The exports are called directly: ccall would take the call for the
      // program's own while it sleeps in a wait.
      var buffer = Module._linguatrix_key_buffer();
      stringToUTF8(String(event.key || ''), buffer, 64);
      stringToUTF8(String(event.code || ''), buffer + 64, 64);
      var packed = Module._linguatrix_map_key(buffer, buffer + 64, modifiers);
      if (packed < 0) return false;
      keys.push(packed);
      wakeUp();
      return true;
    },
    // The speaker: a square wave, a quarter of full loudness as in the window.
    startAudio: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!audio && Context) {
        try {
          audio = new Context();
          gain = audio.createGain();
          gain.gain.value = 0.25;
          gain.connect(audio.destination);
        } catch (e) {
          audio = null;
        }
      }
      if (audio && audio.state === 'suspended') audio.resume();
    },
    audioState: function () { return audio ? audio.state : 'none'; },
    tone: function (frequencyHz) {
      if (!audio || frequencyHz <= 0) { Module.lx.silence(); return; }
      if (!oscillator) {
        oscillator = audio.createOscillator();
        oscillator.type = 'square';
        oscillator.connect(gain);
        oscillator.frequency.value = frequencyHz;
        oscillator.start();
      } else {
        oscillator.frequency.setValueAtTime(frequencyHz, audio.currentTime);
      }
    },
    silence: function () {
      if (oscillator) {
        oscillator.stop();
        oscillator.disconnect();
        oscillator = null;
      }
    },
    filesChanged: function () { return changed; },
    storeFiles: function () {
      changed = false;
      return syncToStorage().then(function (ok) {
        if (!ok) {
          changed = true;
          page.storageFailed();
        }
        return ok;
      });
    },
    printout: function (text) { page.printout(text); },
    waiting: function (timeoutMs) {
      Module.lx.waits++;
      Module.lx.lastWaitMs = performance.now();
      if (page.waiting) page.waiting(timeoutMs);
    },
    screenText: function () { return UTF8ToString(Module._linguatrix_screen_text()); },
    screenIsText: function () { return Module._linguatrix_screen_is_text() === 1; },
    pupilFiles: pupilFiles,
    importFiles: importFiles,
    syncToStorage: syncToStorage
  };

  // argc and argv of the program: its name, and the card box when the page's
  // checkbox asks for it.
  function mainArguments() {
    var args = ['latein'].concat(page.cardBox ? ['--karteikasten'] : []);
    var argv = Module._malloc(4 * (args.length + 1));
    args.forEach(function (arg, i) {
      var size = arg.length + 1;  // ASCII
      var text = Module._malloc(size);
      stringToUTF8(arg, text, size);
      HEAPU32[(argv >> 2) + i] = text;
    });
    HEAPU32[(argv >> 2) + args.length] = 0;
    return [args.length, argv];
  }

  // The program runs as an asynchronous call, so that its exit code arrives
  // when it ends after its waits (an ordinary start would lose it).
  Module.noInitialRun = true;
  var pageInitialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    // From here on, after the runtime has set up its own devices.
    trackChanges();
    if (pageInitialized) pageInitialized();
    ccall('main', 'number', ['number', 'number'], mainArguments(), { async: true }).then(function (exitCode) {
      Module.lx.silence();
      page.ended(exitCode);
    }, function (error) {
      page.crashed(String(error));
    });
  };

  // What the browser's storage holds of the working folder: all names and
  // all entries in two requests (rather than a step and a request a file, as
  // IDBFS reads them). Asked as soon as the glue is there, while the program
  // may still be compiling; the entries go into the folder once the
  // program's memory exists, which the file system's writes need.
  function readStorage() {
    return new Promise(function (resolve, reject) {
      IDBFS.getDB(workDir, function (err, db) {
        if (err) return reject(err);
        var names, entries;
        try {
          var store = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME);
          names = store.getAllKeys();
          entries = store.getAll();
        } catch (e) {
          return reject(e);
        }
        names.onerror = entries.onerror = function (event) {
          event.preventDefault();
          reject(event.target.error);
        };
        entries.onsuccess = function () { resolve({ names: names.result, entries: entries.result }); };
      });
    });
  }
  var stored = null;
  Module.preInit = [].concat(Module.preInit || [], [function () {
    stored = readStorage();
    stored.then(null, function () {});  // told once the program would start
  }]);

  // The stored entries into the freshly mounted folder, as IDBFS puts them
  // there; sorted by name, a folder comes before what it holds.
  function fillWorkingFolder(contents) {
    for (var i = 0; i < contents.names.length; i++) {
      IDBFS.storeLocalEntry(contents.names[i], contents.entries[i], function (e) { if (e) throw e; });
    }
  }

  // Before the program starts: the working folder from the browser's storage,
  // with the delivered files (Module.delivered, a promise the page keeps)
  // added where they are missing.
  Module.preRun = [].concat(Module.preRun || [], [function () {
    addRunDependency('arbeit');
    FS.mkdir(workDir);
    FS.mount(IDBFS, {}, workDir);
    // The page's promise rejects with its own German message.
    var files = Module.delivered.then(null, function (why) { throw { load: true, detail: String(why) }; });
    Promise.all([files, stored]).then(function (results) {
      fillWorkingFolder(results[1]);
      var result = deliver(results[0]);
      var written = result.wrote ? new Promise(function (resolve, reject) {
        FS.syncfs(false, function (err) { if (err) reject(err); else resolve(); });
      }) : Promise.resolve();
      return written.then(function () { return result.kept; });
    }).then(function (kept) {
      FS.chdir(workDir);
      if (kept.length && page.keptFiles) page.keptFiles(kept);
      removeRunDependency('arbeit');
    }, function (why) {
      if (why && why.load) page.fatal('load', why.detail);
      else page.fatal('storage', String(why));
    });
  }]);
})();
