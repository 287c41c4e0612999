// End to end in headless chromium: the page of the site folder from a server
// on 127.0.0.1 loads the program, which shows its start screens and the main
// menu, takes F1 and other keys, and draws every screen on the canvas exactly
// as the headless run renders it (latein-frames). Then the pupil's files
// across visits, the start without a network after a first visit and the
// replacement by a new build, the page opened from disk, a site folder that
// holds only what the page loads, the text for screen readers, typing on a
// tablet, and a second tab that waits and starts once the first closes. Also prints the benchmarks: the size of the page
// (gzip), the time to the main menu beside a trivial canvas page, and from a
// key press to the changed canvas.
// Usage: node browser_test.mjs <chromium> <native build> <web build>
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { createHash } from 'node:crypto';
import { launchChromium } from './cdp.mjs';

const [chromium, buildArgument, web] = process.argv.slice(2);
const build = resolve(buildArgument);
const root = resolve(web, 'site');
const work = mkdtempSync(join(tmpdir(), 'linguatrix-browser-'));
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

// The keys of the run, at each wait for a key: the start screens, the main
// menu and its help with printing switched on (D), the exit question.
const enter = { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r', script: 'Enter' };
const steps = [
  { ...enter },
  { ...enter },
  { key: 'F1', code: 'F1', keyCode: 112, script: 'F1', expect: 'HAUPTAUSWAHL' },
  { key: 'd', code: 'KeyD', keyCode: 68, text: 'd', script: 'd', expect: 'Helpline' },
  { ...enter, expect: 'drucken (mit D): EIN' },
  { ...enter },
  { ...enter },
  { key: 'e', code: 'KeyE', keyCode: 69, text: 'e', script: 'e', expect: 'HAUPTAUSWAHL' },
  { key: 'j', code: 'KeyJ', keyCode: 74, text: 'j', script: 'j', expect: 'Wirklich beenden (Ja/Nein) ?' },
];
// config.dat with the start screens switched off, as a pupil may set it.
const noStartScreens = [0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 14, 0, 2, 0, 4, 0, 15, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0];

// ---- the reference: what the headless run shows at each of these waits ----
const frames = join(work, 'frames');
mkdirSync(frames);
const folder = join(work, 'folder');
mkdirSync(folder);
for (const name of readdirSync(join(build, 'data'))) copyFileSync(join(build, 'data', name), join(folder, name));
const script = steps.map((s) => `screen\nkey ${s.script}\n`).join('');
execFileSync(join(build, 'latein-frames'), [frames], { cwd: folder, input: script });
function readPpm(path) {
  const data = readFileSync(path);
  let offset = 0;
  const fields = [];
  while (fields.length < 4) {
    while (data[offset] === 0x20 || data[offset] === 0x0a) offset++;
    let end = offset;
    while (data[end] !== 0x20 && data[end] !== 0x0a) end++;
    fields.push(data.subarray(offset, end).toString());
    offset = end;
  }
  return { width: Number(fields[1]), height: Number(fields[2]), rgb: data.subarray(offset + 1) };
}

// ---- the page from a local server ----
// Beside the site, the yardstick of the start: a trivial page that draws on a
// canvas of the same size. Every request for a file the site lacks (such as
// a favicon) is noted.
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.bin': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };
const trivialPage = '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Leinwand</title></head><body>' +
  '<canvas id="c" width="640" height="480"></canvas><script>const g = document.getElementById("c").getContext("2d");' +
  'g.fillStyle = "#00a"; g.fillRect(0, 0, 640, 480); g.fillStyle = "#ff5"; g.font = "16px monospace";' +
  'g.fillText("HAUPTAUSWAHL", 260, 20); window.drawnMs = performance.now();</script></body></html>';
const served = new Set();
const misses = [];
const overrides = new Map();  // path in the site -> other contents (a newer build)
const server = createServer((request, response) => {
  const pathname = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  if (pathname === '/leinwand.html') {
    response.writeHead(200, { 'Content-Type': types['.html'], 'Cache-Control': 'no-store' }).end(trivialPage);
    return;
  }
  const path = normalize(join(root, pathname));
  if (!path.startsWith(root + sep) || !types[extname(path)]) {
    misses.push(pathname);
    response.writeHead(404).end();
    return;
  }
  try {
    const body = overrides.get(path) ?? readFileSync(path);
    served.add(path);
    response.writeHead(200, { 'Content-Type': types[extname(path)], 'Cache-Control': 'no-store' }).end(body);
  } catch {
    misses.push(pathname);
    response.writeHead(404).end();
  }
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const port = server.address().port;
const url = `http://127.0.0.1:${port}/index.html`;
// Network off and on again: the server stops and starts on the same port.
const networkOff = () => new Promise((r) => { server.close(r); server.closeAllConnections(); });
const networkOn = () => new Promise((r) => server.listen(port, '127.0.0.1', r));

const browser = await launchChromium(chromium);
let exitCode = 0;
try {
  const page = await browser.page();
  // At every wait for a key: the canvas exactly as drawn, and the screen text.
  await page.call('Page.addScriptToEvaluateOnNewDocument', {
    source: `window.linguatrix = { captures: [], onWait() {
      const c = document.getElementById('programm');
      this.captures.push({ text: Module.lx.screenText(), at: performance.now(), isText: Module.lx.screenIsText(),
        mirror: Array.from(document.querySelectorAll('#vorlesen div')).map((d) => d.textContent).join('\\n'),
        pixels: c.getContext('2d').getImageData(0, 0, c.width, c.height).data.slice() });
    } };`,
  });
  await page.navigate(url);

  const waitFor = async (what, predicate, ms = 20000) => {
    const until = Date.now() + ms;
    for (;;) {
      const value = await page.evaluate(predicate);
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out waiting for ${what}; page says: ` +
        (await page.evaluate("document.getElementById('meldung').textContent + '\\n' + Module.lx.screenText()")) + '\n' + page.consoleLines.join('\n'));
      await new Promise((r) => setTimeout(r, 5));
    }
  };

  // Clicks what downloads a file and returns the new file's name (null if
  // none arrives).
  const download = async (into, ending, click) => {
    const before = new Set(readdirSync(into));
    await page.evaluate(click);
    const until = Date.now() + 5000;
    while (Date.now() < until) {
      const added = readdirSync(into).filter((n) => !before.has(n) && n.endsWith(ending));
      if (added.length) return added[0];
      await new Promise((r) => setTimeout(r, 20));
    }
    return null;
  };

  const latencies = [];
  let menuMs = null;  // the second visit's
  for (let i = 0; i < steps.length; i++) {
    const step = steps[i];
    await waitFor(`wait ${i + 1}`, `window.linguatrix.captures.length >= ${i + 1}`);
    const capture = await page.evaluate(`(() => { const c = window.linguatrix.captures[${i}];
      let s = ''; for (let j = 0; j < c.pixels.length; j += 8192) s += String.fromCharCode.apply(null, c.pixels.subarray(j, j + 8192));
      return { text: c.text, at: c.at, pixels: btoa(s), isText: c.isText, mirror: c.mirror }; })()`);
    if (step.expect) check(capture.text.includes(step.expect), `screen ${i + 1} does not show "${step.expect}"` + (process.env.DEBUG ? capture.text : ""));
    // The text for screen readers: the words of the screen, without frame
    // lines; a picture (the start screens) says what it is, not the text
    // behind it.
    const words = capture.text.replace(/[\u2500-\u259f]/g, ' ').split(/\s+/).filter(Boolean);
    if (!capture.isText && !words.length) {
      check(capture.mirror.trim() === 'Grafikbildschirm', `graphics screen ${i + 1} reads as: ${capture.mirror}`);
    } else {
      check(capture.isText, `the picture of screen ${i + 1} reads as text: ${capture.text}`);
      check(capture.mirror.split(/\s+/).filter(Boolean).join(' ') === words.join(' '),
        `screen ${i + 1} reads as:\n${capture.mirror}\ninstead of its words:\n${words.join(' ')}`);
      check(!/[\u2500-\u259f]/.test(capture.mirror), `screen ${i + 1} reads frame lines aloud`);
    }
    const pixels = Buffer.from(capture.pixels, 'base64');
    const number = String(i + 1).padStart(2, '0');
    let matched = false;
    let firstDifference = '';
    for (const phase of ['on', 'off']) {
      const reference = readPpm(join(frames, `frame-${number}-${phase}.ppm`));
      let differ = -1;
      for (let p = 0; p < reference.width * reference.height; p++) {
        if (pixels[p * 4] !== reference.rgb[p * 3] || pixels[p * 4 + 1] !== reference.rgb[p * 3 + 1] ||
            pixels[p * 4 + 2] !== reference.rgb[p * 3 + 2] || pixels[p * 4 + 3] !== 255) { differ = p; break; }
      }
      if (differ < 0) { matched = true; break; }
      if (!firstDifference) firstDifference = `first at x ${differ % 640}, y ${Math.floor(differ / 640)}`;
    }
    check(matched, `screen ${i + 1}: the canvas differs from the headless rendering (${firstDifference})`);
    const before = await page.evaluate('[Module.lx.draws, window.linguatrix.captures.length]');
    await page.press(step.key, step.code, step.keyCode, step.text);
    // The frame after the key: the canvas changed, measured from the key event.
    await waitFor(`the answer to ${step.key}`, `Module.lx.draws > ${before[0]}`);
    latencies.push(await page.evaluate('Module.lx.lastDrawMs - window.linguatrix.lastKeyMs'));
  }
  const [firstWaitMs, firstDrawMs] = await page.evaluate('[window.linguatrix.firstWaitMs, Module.lx.firstDrawMs]');
  check(!(await page.evaluate('window.linguatrix.captures.every((c) => c.isText)')), 'the run showed no graphics screen');

  // J ended the program; the page says so, and the help's printout is offered.
  await waitFor('the end of the program', 'window.linguatrix.exitCode === 0');
  check((await page.evaluate("document.getElementById('meldung').textContent")).includes('Linguatrix ist beendet'),
    'the page does not say that the program ended');
  check(!(await page.evaluate("document.getElementById('ausdruck').hidden")), 'no printout offered');
  const downloads = join(work, 'downloads');
  mkdirSync(downloads);
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const saved = await download(downloads, '.txt', "document.getElementById('ausdruck-speichern').click()");
  check(/^ausdruck-[0-9-]+\.txt$/.test(saved ?? ''), `printout download: ${saved}`);
  const expected = execFileSync('iconv', ['-f', 'CP437', '-t', 'UTF-8', join(folder, 'drucker.txt')]);
  if (saved) {
    const text = readFileSync(join(downloads, saved));
    check(text.equals(expected), 'the downloaded printout is not the headless run\'s printout in UTF-8');
    check(text.toString('utf8').includes('Hauptmenü "HAUPTAUSWAHL"'), 'the printout lacks the help text');
  }
  // The print dialog gets the same text, one block a page.
  await page.evaluate("window.print = () => { window.linguatrix.printed = true; }; document.getElementById('ausdruck-drucken').click()");
  check(await page.evaluate('window.linguatrix.printed === true'), 'the print dialog was not opened');
  const printed = await page.evaluate("Array.from(document.querySelectorAll('#druckseiten pre')).map((p) => p.textContent).join('\\f')");
  check(printed.replace(/\f/g, '') === expected.toString('utf8').replace(/\r\n/g, '\n').replace(/\f/g, ''),
    'the pages for the print dialog differ from the printout');

  // The printout went into drucker.txt, which the program writes without
  // flushing it to the disk: it reached the browser's storage all the same.
  const stored = await page.evaluate(`new Promise((resolve) => {
    const request = indexedDB.open('/arbeit');
    request.onerror = () => resolve(-2);
    request.onsuccess = () => {
      const get = request.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/arbeit/drucker.txt');
      get.onsuccess = () => resolve(get.result ? get.result.contents.length : -1);
      get.onerror = () => resolve(-3);
    };
  })`);
  check(stored === readFileSync(join(folder, 'drucker.txt')).length, `drucker.txt in the storage: ${stored} bytes`);

  // ---- the second visit: what the pupil changed stays, the rest is there ----
  await page.evaluate(`FS.writeFile('/arbeit/config.dat', new Uint8Array(${JSON.stringify(noStartScreens)}));
    Module.lx.syncToStorage()`);
  await page.navigate(url);
  await waitFor('the main menu of the second visit', 'window.linguatrix.captures.length >= 1');
  const second = await page.evaluate('({ text: window.linguatrix.captures[0].text, at: window.linguatrix.firstWaitMs, ' +
    "message: document.getElementById('meldung').textContent, files: Module.lx.pupilFiles().map((f) => f.name), " +
    "config: Array.from(FS.readFile('/arbeit/config.dat')), nouns: FS.readFile('/arbeit/nomen.lat').length, " +
    "lesson: Array.from(FS.readFile('/arbeit/lekt12.vok')) })");
  check(second.text.includes('HAUPTAUSWAHL'), 'the second visit does not start in the main menu: ' + second.text);
  check(JSON.stringify(second.config) === JSON.stringify(noStartScreens), 'the changed config.dat was overwritten');
  check(!second.message.includes('Von Ihnen geänderte'),
    `the page names kept files although this delivery was the same as the last: ${second.message}`);
  check(JSON.stringify(second.files) === JSON.stringify(['config.dat', 'drucker.txt']),
    `the pupil's files to export: ${second.files}`);
  check(second.nouns === readFileSync(join(build, 'data', 'nomen.lat')).length, 'nomen.lat missing on the second visit');
  // A lesson dictionary comes as a part of verba.vok in daten.bin.
  check(Buffer.from(second.lesson).equals(readFileSync(join(build, 'data', 'lekt12.vok'))),
    'lekt12.vok is not the delivered lesson dictionary');
  // A delivery of a config.dat other than the one delivered last time keeps
  // the pupil's: the page says so on that visit, and not again on the next.
  await page.evaluate(`FS.writeFile('/arbeit/.geliefert', FS.readFile('/arbeit/.geliefert', { encoding: 'utf8' })
    .replace(/^[0-9a-f]+ config\\.dat$/m, '${'0'.repeat(64)} config.dat')); Module.lx.syncToStorage()`);
  const keptNotices = [];
  for (let visit = 0; visit < 2; visit++) {
    await page.navigate(url);
    await waitFor('the main menu with a newer delivery', 'window.linguatrix.captures.length >= 1');
    keptNotices.push(await page.evaluate("document.getElementById('meldung').textContent"));
  }
  check(keptNotices[0] === 'Von Ihnen geänderte Dateien bleiben erhalten: config.dat.',
    `a delivery that kept config.dat, the page says: ${keptNotices[0]}`);
  check(!keptNotices[1].includes('Von Ihnen geänderte'), `the visit after it, the page says: ${keptNotices[1]}`);
  check(JSON.stringify(await page.evaluate("Array.from(FS.readFile('/arbeit/config.dat'))")) ===
    JSON.stringify(noStartScreens), 'the newer delivery overwrote the changed config.dat');
  menuMs = second.at;

  // ---- the text for screen readers: announced, unseen, only what changed ----
  const mirror = await page.evaluate(`(() => { const m = document.getElementById('vorlesen'); const r = m.getBoundingClientRect();
    return { live: m.getAttribute('aria-live'), width: r.width, height: r.height, clip: getComputedStyle(m).clipPath,
      menu: m.textContent.includes('HAUPTAUSWAHL') && m.textContent.includes('Bitte wählen!') }; })()`);
  check(mirror.live === 'polite' && mirror.menu, `the text for screen readers: ${JSON.stringify(mirror)}`);
  check(mirror.width <= 1 && mirror.height <= 1 && mirror.clip !== 'none', `the text for screen readers is seen: ${JSON.stringify(mirror)}`);
  await page.evaluate(`window.mirrorChanges = 0; new MutationObserver((list) => { window.mirrorChanges += list.length; })
    .observe(document.getElementById('vorlesen'), { childList: true, subtree: true, characterData: true })`);
  const beforeRedraw = await page.evaluate('window.linguatrix.captures.length');
  await page.press('s', 'KeyS', 83, 's');  // no item: the same menu drawn again
  await waitFor('the menu drawn again', `window.linguatrix.captures.length > ${beforeRedraw}`);
  check((await page.evaluate('window.mirrorChanges')) === 0, 'the same menu drawn again changed the text for screen readers');
  await page.press('3', 'Digit3', 51, '3');
  await waitFor('the form tables menu', `window.linguatrix.captures.length > ${beforeRedraw + 1}`);
  check((await page.evaluate('window.mirrorChanges')) > 0, 'a new screen did not change the text for screen readers');
  // A graphics screen (a table of forms) reads as a terminal without pixel
  // graphics draws it: each case with its two forms in one row, and nothing
  // of the menu behind it.
  for (const c of '11') await page.press(c, `Digit${c}`, c.charCodeAt(0), c);
  await waitFor('the table of the o-declension', '!Module.lx.screenIsText()');
  const tableRows = await waitFor('the table read out', `(() => {
    const rows = Array.from(document.querySelectorAll('#vorlesen div')).map((d) => d.textContent);
    return rows.some((r) => r.includes('Nominativ')) && rows; })()`);
  const tableRow = (label) => tableRows.find((r) => r.startsWith(label + ' ')) ?? '';
  check(tableRows[0] === 'o-Deklination' && tableRow('Singular').startsWith('Singular Plural'),
    `the heads of the table read as: ${tableRows.slice(0, 3).join(' / ')}`);
  for (const [label, singular, plural] of [['Nominativ', 'dominus', 'domini'], ['Genitiv', 'domini', 'dominorum'],
    ['Dativ', 'domino', 'dominis'], ['Akkussativ', 'dominum', 'dominos'], ['Ablativ', 'domino', 'dominis']]) {
    check(tableRow(label).startsWith(`${label} ${singular} ${plural}`), `the ${label} of the table reads as: ${tableRow(label)}`);
  }
  check(!tableRows.some((r) => r.includes('Bitte wählen')) && !tableRows.some((r) => /[\u2500-\u259f]/.test(r)),
    `the table reads the menu behind it or frame lines: ${tableRows.join(' / ')}`);
  // The menu again: its text once more, while the canvas shows the table no longer.
  await page.press('x', 'KeyX', 88, 'x');
  await waitFor('the menu after the table read out', `Module.lx.screenIsText() &&
    document.getElementById('vorlesen').textContent.includes('Bitte wählen')`);
  await page.navigate(url);
  await waitFor('the main menu after the text for screen readers', 'window.linguatrix.captures.length >= 1');

  // ---- a tablet: a touch brings up the keyboard, whose text reaches the program ----
  check(!(await page.evaluate("getComputedStyle(document.getElementById('tasten')).display !== 'none'")),
    'the row of keys is shown on a device with a mouse');
  await page.call('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  // A tap as a finger gives it: touch start and end where the element is.
  const tap = async (selector) => {
    const box = await page.evaluate(`(() => { const r = document.querySelector('${selector}').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
    await page.call('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: box.x, y: box.y }] });
    await page.call('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  const screenRow = async (prefix) => (await page.evaluate('Module.lx.screenText()')).split('\n')
    .find((row) => row.includes(prefix))?.trim();
  await tap('#programm');
  check(await page.evaluate("document.activeElement === document.getElementById('tastatur')"),
    'a touch on the screen does not focus the input for the on-screen keyboard');
  const rowKeys = await page.evaluate("Array.from(document.querySelectorAll('#tasten button')).map((b) => b.textContent)");
  check(JSON.stringify(rowKeys) === JSON.stringify(['F1', 'Esc', 'Return', '⌫', '←', '↑', '↓', '→', 'D', 'J', 'N', 'e']),
    `the row of keys: ${rowKeys}`);
  check(await page.evaluate("getComputedStyle(document.getElementById('tasten')).display !== 'none'"),
    'the row of keys is not shown after a touch');
  // 4 5: the search by a German word, whose line shows what is typed; ü and ß
  // composed as a keyboard composes them, the rest inserted.
  const prompt = 'Bitte geben Sie das deutsche Wort ein:';
  await page.call('Input.insertText', { text: '4' });
  await page.call('Input.insertText', { text: '5' });
  await waitFor('the German word search', `Module.lx.screenText().includes('${prompt}')`);
  await page.call('Input.insertText', { text: 'Gr' });
  await page.call('Input.imeSetComposition', { text: '¨', selectionStart: 1, selectionEnd: 1 });
  await page.call('Input.insertText', { text: 'ü' });
  await page.call('Input.imeSetComposition', { text: 's', selectionStart: 1, selectionEnd: 1 });
  await page.call('Input.insertText', { text: 'ß' });
  await page.call('Input.insertText', { text: 'eX' });
  await waitFor('the typed word', `Module.lx.screenText().includes('${prompt} GrüßeX')`);
  await tap('#tasten button[data-key="Backspace"]');
  await waitFor('the word after Backspace from the row of keys', `Module.lx.screenText().includes('${prompt} Grüße\\n')`);
  check((await screenRow(prompt)) === `${prompt} Grüße`, `the typed line: ${await screenRow(prompt)}`);
  check(await page.evaluate("document.getElementById('tastatur').value === ''"), 'the input keeps typed text');
  check(await page.evaluate("document.activeElement === document.getElementById('tastatur')"),
    'a key of the row took the focus from the input');
  // Return from the row: the search finds grüßen; Esc back to the menu, F1
  // its help, D there switches printing on.
  await tap('#tasten button[data-key="Enter"]');
  await waitFor('the search after Return', "Module.lx.screenText().includes('salutare')");
  for (const [key, shown] of [['Escape', 'Vokabeln-Auswahl'], ['F1', 'Helpline'], ['D', 'drucken (mit D): EIN']]) {
    await tap(`#tasten button[data-key="${key}"]`);
    await waitFor(`the screen after ${key} from the row`, `Module.lx.screenText().includes('${shown}')`);
  }
  await page.call('Emulation.setTouchEmulationEnabled', { enabled: false });
  await page.navigate(url);
  await waitFor('the main menu after the tablet', 'window.linguatrix.captures.length >= 1');

  // ---- an own noun: stored by the program, in the storage before it goes on ----
  // Typed into the entry screen; right after the program is back in its menu
  // the page is loaded anew, which keeps only what reached the storage.
  const typeKey = (c) => (c === '\r' ? page.press('Enter', 'Enter', 13, '\r')
    : page.press(c, `Key${c.toUpperCase()}`, c.toUpperCase().charCodeAt(0), c));
  const waitsBefore = await page.evaluate('window.linguatrix.captures.length');
  for (const c of '14') await page.press(c, `Digit${c}`, c.charCodeAt(0), c);
  for (const form of ['lupus', 'lupi', 'lupo', 'lupum', 'lupo', 'lupi', 'luporum', 'lupis', 'lupos', 'lupis']) {
    for (const c of form + '\r') await typeKey(c);
  }
  await waitFor('the question after the ten forms',
    "window.linguatrix.captures.at(-1).text.includes('Stimmt das alles so ? (J/N)')");
  const beforeJ = await page.evaluate('window.linguatrix.captures.length');
  await typeKey('j');
  await waitFor('the menu after storing', `window.linguatrix.captures.length > ${beforeJ}`);
  check(beforeJ > waitsBefore, 'the entry screen took no keys');
  await page.navigate(url);
  await waitFor('the main menu after the own noun', 'window.linguatrix.captures.length >= 1');
  const nouns = Buffer.from(await page.evaluate("Array.from(FS.readFile('/arbeit/nomen.lat'))")).toString('latin1');
  check(nouns.includes('luporum'), 'the own noun did not reach the storage before the program went on');

  // ---- the speaker: a wrong answer's error tone as a square wave ----
  await page.evaluate(`window.tones = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      const node = create.call(this);
      const start = node.start.bind(node);
      const stop = node.stop.bind(node);
      const tone = { type: null, hz: null, stopped: false };
      node.start = (...a) => { tone.type = node.type; tone.hz = node.frequency.value; tones.push(tone); return start(...a); };
      node.stop = (...a) => { tone.stopped = true; return stop(...a); };
      return node;
    };`);
  await page.press('1', 'Digit1', 49, '1');
  await waitFor('the audio set up after a key', "Module.lx.audioState() !== 'none'");
  for (const c of '111') await page.press(c, `Digit${c}`, c.charCodeAt(0), c);
  for (const c of 'x\r') await typeKey(c);
  await waitFor('the error tone', 'window.tones.length > 0 && window.tones[0].stopped');
  const tones = await page.evaluate('window.tones');
  check(tones.length === 1 && tones[0].type === 'square' && tones[0].hz === 100,
    `the error tone: ${JSON.stringify(tones)}`);

  // ---- export as one ZIP file, and import again after a loss ----
  const exported = await download(downloads, '.zip', "document.getElementById('sichern').click()");
  check(/^linguatrix-dateien-[0-9-]+\.zip$/.test(exported ?? ''), `export download: ${exported}`);
  if (exported) {
    const listing = execFileSync('python3', ['-c', `import sys, zipfile, hashlib
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
for i in z.infolist(): print(i.filename, hashlib.sha256(z.read(i)).hexdigest())`, join(downloads, exported)]).toString();
    const ownNouns = Buffer.from(nouns, 'latin1');
    const expectedListing = ['config.dat', 'drucker.txt', 'nomen.lat'].map((name) => {
      const bytes = { 'config.dat': Buffer.from(noStartScreens), 'drucker.txt': readFileSync(join(folder, 'drucker.txt')),
        'nomen.lat': ownNouns }[name];
      return `${name} ${createHash('sha256').update(bytes).digest('hex')}\n`;
    }).join('');
    check(listing === expectedListing, `the ZIP file holds:\n${listing}instead of:\n${expectedListing}`);
    // The pupil's printouts are lost in this browser; the import brings them back.
    await page.evaluate("FS.unlink('/arbeit/drucker.txt'); Module.lx.syncToStorage()");
    await page.evaluate('window.confirm = () => true');
    const { root: documentNode } = await page.call('DOM.getDocument', {});
    const { nodeId } = await page.call('DOM.querySelector', { nodeId: documentNode.nodeId, selector: '#ladedatei' });
    const reloaded = page.nextLoad();
    await page.call('DOM.setFileInputFiles', { nodeId, files: [join(downloads, exported)] });
    await reloaded;
    await waitFor('the main menu after the import', 'window.linguatrix.captures.length >= 1');
    const restored = await page.evaluate("Array.from(FS.readFile('/arbeit/drucker.txt'))");
    check(Buffer.from(restored).equals(readFileSync(join(folder, 'drucker.txt'))), 'the import did not restore drucker.txt');
  }

  // ---- the card box: the checkbox, kept by the browser, starts the program
  // with --karteikasten; its file verba.kar is one of the pupil's files and
  // survives a reload ----
  await page.evaluate("document.getElementById('karteikasten').click()");
  check(await page.evaluate("localStorage.getItem('linguatrix-karteikasten') === 'ja'"), 'the checkbox is not kept');
  await page.navigate(url);
  await waitFor('the main menu with the card box', 'window.linguatrix.captures.length >= 1');
  check(await page.evaluate("document.getElementById('karteikasten').checked"), 'the checkbox is not shown ticked');
  check(!(await page.evaluate("FS.analyzePath('/arbeit/verba.kar').exists")), 'verba.kar before the quiz');
  for (const c of '43') await page.press(c, `Digit${c}`, c.charCodeAt(0), c);
  await waitFor('the quiz', "Module.lx.screenText().includes('Vokabeln abh')");
  let beforeNext = 0;
  for (let attempt = 0; attempt < 3; attempt++) {
    for (const c of 'x\r') await typeKey(c);
    await waitFor(`the feedback of attempt ${attempt + 1}`, "Module.lx.screenText().includes('Leider nicht richtig!')");
    beforeNext = await page.evaluate('window.linguatrix.captures.length');
    await page.press(' ', 'Space', 32, ' ');
  }
  // The next word waits for its answer once the card box is in the storage.
  await waitFor('the card box stored',
    `window.linguatrix.captures.length > ${beforeNext} && FS.analyzePath('/arbeit/verba.kar').exists`);
  const storedCardBox = await page.evaluate(`new Promise((resolve) => {
    const request = indexedDB.open('/arbeit');
    request.onerror = () => resolve('no storage');
    request.onsuccess = () => {
      const get = request.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/arbeit/verba.kar');
      get.onsuccess = () => resolve(get.result ? 'stored' : 'missing, changed: ' + Module.lx.filesChanged());
      get.onerror = () => resolve('error');
    };
  })`);
  check(storedCardBox === 'stored', `verba.kar in the storage: ${storedCardBox}`);
  await page.navigate(url);
  await waitFor('the main menu after the card box', 'window.linguatrix.captures.length >= 1');
  const cardBox = {
    lines: Buffer.from(await page.evaluate("Array.from(FS.readFile('/arbeit/verba.kar'))")).toString('latin1').split('\r\n'),
    files: await page.evaluate('Module.lx.pupilFiles().map((f) => f.name)'),
  };
  check(cardBox.lines.length === 5 && cardBox.lines[2] === '1' && /^\d{4}-\d\d-\d\d$/.test(cardBox.lines[3]),
    `verba.kar after three wrong attempts: ${JSON.stringify(cardBox.lines)}`);
  check(cardBox.files.includes('verba.kar'), `verba.kar is not among the files to save: ${cardBox.files}`);
  await page.evaluate("document.getElementById('karteikasten').click()");
  check(await page.evaluate("localStorage.getItem('linguatrix-karteikasten') === null"), 'the checkbox is not cleared');

  // ---- offline after the first visit: the service worker's copy ----
  await waitFor('the page kept for offline use', 'window.linguatrix.offlineReady === true');
  const version = (readFileSync(join(root, 'sw.js'), 'utf8').match(/var VERSION = "([0-9a-f]+)"/) ?? [])[1];
  check(Boolean(version), 'sw.js names no version');
  check(JSON.stringify(await page.evaluate('caches.keys()')) === JSON.stringify([`linguatrix-${version}`]),
    `the caches: ${await page.evaluate('caches.keys()')}`);
  await networkOff();
  await page.navigate(url);
  await waitFor('the main menu without a network', "window.linguatrix.captures.length >= 1");
  check((await page.evaluate('window.linguatrix.captures[0].text')).includes('HAUPTAUSWAHL'),
    'the page does not start without a network');
  check(await page.evaluate('Boolean(navigator.serviceWorker.controller)'), 'no service worker answered the page');
  await networkOn();
  // A new build (another version, another index.html): its files replace the
  // kept ones on the next visit with a network, and serve the visit after.
  const newVersion = 'feed' + version.slice(4);
  overrides.set(join(root, 'sw.js'), readFileSync(join(root, 'sw.js'), 'utf8').replace(version, newVersion));
  overrides.set(join(root, 'index.html'), readFileSync(join(root, 'index.html'), 'utf8')
    .replace('<body>', '<body data-fassung="neu">'));
  await page.navigate(url);
  await waitFor('the new build kept', `caches.keys().then((k) => k.length === 1 && k[0] === 'linguatrix-${newVersion}')`);
  await networkOff();
  await page.navigate(url);
  await waitFor('the main menu of the new build without a network', "window.linguatrix.captures.length >= 1");
  check((await page.evaluate('document.body.dataset.fassung')) === 'neu', 'the new build did not replace the kept files');
  await networkOn();
  overrides.clear();

  // ---- the page opened from disk: it loads no file but through its scripts ----
  await page.navigate('file://' + join(root, 'index.html'));
  await waitFor('the program started from disk', 'window.Module && Module.lx && Module.lx.draws > 0');
  check((await page.evaluate("document.getElementById('meldung').className")) !== 'fehler',
    'the page opened from disk shows an error');
  // What it loaded: its scripts, style sheet and icons (all loaded, or the program would not run).
  const fromDisk = await page.evaluate(`Array.from(document.querySelectorAll('script[src], link[href]'))
    .map((e) => decodeURIComponent(new URL(e.src || e.href).pathname))`);
  check(!(await page.evaluate('Boolean(navigator.serviceWorker && navigator.serviceWorker.controller)')),
    'a service worker controls the page opened from disk');

  // ---- the site folder holds what the page loads, and nothing else ----
  const loaded = new Set([...served, ...fromDisk.map((p) => normalize(p)), join(root, 'index.html')]);
  const inFolder = readdirSync(root).map((n) => join(root, n));
  const unloaded = inFolder.filter((p) => !loaded.has(p));
  check(unloaded.length === 0, `the site folder holds files the page never loads: ${unloaded.join(', ')}`);
  check(misses.length === 0, `requests for files the site lacks: ${misses.join(', ')}`);

  // ---- a browser that cannot run it says so ----
  for (const [what, source, expected] of [
    ['without WebAssembly', 'delete window.WebAssembly;', 'ihm fehlt WebAssembly'],
    ['with storage refused', "Object.defineProperty(window, 'indexedDB', { value: { open() { " +
       "throw new DOMException('refused', 'SecurityError'); } } });", 'verweigert dieser Seite den Speicher'],
  ]) {
    const { identifier } = await page.call('Page.addScriptToEvaluateOnNewDocument', { source });
    await page.navigate(url);
    const shown = await page.evaluate("document.getElementById('meldung').textContent");
    check(shown.includes(expected), `${what} the page says: ${shown}`);
    await page.call('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  }

  // ---- a second tab waits, and starts by itself once the first one closes ----
  await page.navigate(url);
  await waitFor('the main menu before the second tab', 'window.linguatrix.captures.length >= 1');
  const secondTab = await browser.page({ newTab: true });
  await secondTab.navigate(url);
  let refusal = '';
  for (let tries = 0; tries < 500 && !refusal.includes('schon'); tries++) {
    refusal = await secondTab.evaluate("document.getElementById('meldung').textContent");
    await new Promise((r) => setTimeout(r, 20));
  }
  check(refusal.includes('schon in einem anderen Tab') && refusal.includes('von selbst'), `the second tab says: ${refusal}`);
  check(!(await secondTab.evaluate('Boolean(window.Module && Module.lx)')), 'the second tab started the program');
  await page.call('Page.close');
  let started = false;
  for (let tries = 0; tries < 1000 && !started; tries++) {
    // Its first wait for a key: the program runs and its screen can be read.
    started = await secondTab.evaluate("window.linguatrix.firstWaitMs !== null && Module.lx.screenText().includes('HAUPTAUSWAHL')");
    if (!started) await new Promise((r) => setTimeout(r, 20));
  }
  check(started, 'the second tab did not start when the first one closed: ' +
    await secondTab.evaluate("document.getElementById('meldung').textContent"));
  check(!(await secondTab.evaluate("document.getElementById('meldung').textContent")).includes('schon'),
    'the second tab still says that another one runs');

  // ---- benchmarks ----
  // The main menu (start screens off, files from the service worker's copy)
  // beside the trivial canvas page, in turns, the median of each.
  const tab = secondTab;
  const menuTimes = [];
  const trivialTimes = [];
  for (let round = 0; round < 7; round++) {
    await tab.navigate(`http://127.0.0.1:${port}/leinwand.html`);
    trivialTimes.push(await tab.evaluate('window.drawnMs'));
    await tab.navigate(url);
    const until = Date.now() + 10000;
    let at = null;
    while (at === null && Date.now() < until) {
      at = await tab.evaluate('window.linguatrix.firstWaitMs');
      if (at === null) await new Promise((r) => setTimeout(r, 5));
    }
    menuTimes.push(at ?? Infinity);
  }
  const median = (list) => [...list].sort((x, y) => x - y)[Math.floor(list.length / 2)];
  const menuMedian = median(menuTimes);
  const trivialMedian = median(trivialTimes);
  const sitePaths = readdirSync(root).filter((n) => n !== 'latein-lokal.js').map((n) => join(root, n));
  let gzipped = 0;
  for (const path of sitePaths) gzipped += gzipSync(readFileSync(path), { level: 9 }).length;
  console.log(`benchmark: the page from a web server, ${sitePaths.length} files: ${(gzipped / 1024).toFixed(0)} KiB with gzip (limit 400 KiB)`);
  console.log(`benchmark: first picture on the canvas ${firstDrawMs.toFixed(0)} ms after the page began to load (first visit)`);
  console.log(`benchmark: first start screen ready for a key at ${firstWaitMs.toFixed(0)} ms (after its roll-in of 91 steps of two frames)`);
  console.log(`benchmark: main menu of the second visit ${menuMs?.toFixed(0)} ms after the page began to load, start screens off`);
  console.log(`benchmark: main menu ${menuMedian.toFixed(0)} ms (median of ${menuTimes.length}), trivial canvas page ` +
    `${trivialMedian.toFixed(0)} ms: ${(menuMedian / trivialMedian).toFixed(1)} times (limit 4)`);
  console.log(`benchmark: key to changed canvas ${latencies.map((l) => l.toFixed(1)).join(', ')} ms (one frame: 16.7 ms)`);
  check(gzipped <= 400 * 1024, `the page is ${(gzipped / 1024).toFixed(0)} KiB with gzip, over 400 KiB`);
  // The time limit only where the measurement is asked for (make web-bench):
  // a loaded test machine may slow one page more than the other.
  if (process.env.LINGUATRIX_WEB_BENCH) {
    check(menuMedian <= 4 * trivialMedian, `the main menu takes ${(menuMedian / trivialMedian).toFixed(1)} times the trivial page`);
  }
  check(page.consoleLines.every((l) => !l.startsWith('exception')), 'exceptions on the page:\n' + page.consoleLines.join('\n'));
} catch (error) {
  failures.push(String(error.stack ?? error));
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures.length) {
  for (const f of failures) console.log('FAIL: ' + f);
  exitCode = 1;
} else {
  console.log('ok');
}
process.exit(exitCode);
