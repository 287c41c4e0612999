// A small client of the Chrome DevTools protocol over the pipe that chromium
// opens with --remote-debugging-pipe (file descriptors 3 and 4): no network
// port, no package, no browser download.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function launchChromium(executable) {
  const profile = mkdtempSync(join(tmpdir(), 'linguatrix-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
    '--window-size=1024,768',
  ];
  // Chromium's sandbox refuses to run as root; a pupil's browser keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  const child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const toBrowser = child.stdio[3];
  const fromBrowser = child.stdio[4];
  let nextId = 1;
  const pending = new Map();
  const listeners = [];
  let buffer = '';
  fromBrowser.on('data', (chunk) => {
    buffer += chunk.toString('utf8');
    let end;
    while ((end = buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffer.slice(0, end));
      buffer = buffer.slice(end + 1);
      if (message.id && pending.has(message.id)) {
        const { resolve, reject } = pending.get(message.id);
        pending.delete(message.id);
        if (message.error) reject(new Error(`${message.error.message} ${message.error.data ?? ''}`));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of listeners) listener(message);
      }
    }
  });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  exited.then(() => {
    for (const { reject } of pending.values()) reject(new Error(`chromium ended: ${stderr.slice(-2000)}`));
    pending.clear();
  });

  function send(method, params = {}, sessionId = undefined) {
    const id = nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      pending.set(id, { resolve, reject });
      toBrowser.write(JSON.stringify(message) + '\0');
    });
  }

  // A page, attached with its own session: the first tab, or a new one.
  async function page({ newTab = false } = {}) {
    let targetId;
    if (newTab) {
      ({ targetId } = await send('Target.createTarget', { url: 'about:blank' }));
    } else {
      const { targetInfos } = await send('Target.getTargets');
      targetId = targetInfos.find((t) => t.type === 'page').targetId;
    }
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const call = (method, params) => send(method, params, sessionId);
    await call('Page.enable');
    await call('Runtime.enable');
    const consoleLines = [];
    listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        consoleLines.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
      } else if (m.method === 'Runtime.exceptionThrown') {
        consoleLines.push('exception: ' + (m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text));
      }
    });
    return {
      call,
      consoleLines,
      // Resolves at the next load event of the page.
      nextLoad() {
        return new Promise((resolve) => {
          const listener = (m) => {
            if (m.sessionId === sessionId && m.method === 'Page.loadEventFired') {
              listeners.splice(listeners.indexOf(listener), 1);
              resolve();
            }
          };
          listeners.push(listener);
        });
      },
      async navigate(url) {
        const loaded = this.nextLoad();
        await call('Page.navigate', { url });
        await loaded;
      },
      async evaluate(expression) {
        const result = await call('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
        if (result.exceptionDetails) {
          throw new Error(`${expression}: ${result.exceptionDetails.exception?.description ?? result.exceptionDetails.text}`);
        }
        return result.result.value;
      },
      // One key press as the keyboard sends it: key down (with its text for
      // a character) and key up.
      async press(key, code, keyCode, text) {
        const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
        await call('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', ...base, ...(text ? { text } : {}) });
        await call('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
      },
    };
  }

  async function close() {
    try {
      await Promise.race([send('Browser.close'), new Promise((r) => setTimeout(r, 2000))]);
    } catch {
      // already gone
    }
    if (child.exitCode === null) child.kill('SIGKILL');
    await exited;
    // Chromium's helper processes may still write into the profile for a moment.
    for (let attempt = 0; attempt < 30; attempt++) {
      try {
        rmSync(profile, { recursive: true, force: true });
        break;
      } catch {
        await new Promise((r) => setTimeout(r, 100));
      }
    }
  }

  return { page, close, send, stderr: () => stderr };
}
