// The page: window.dpcheck.run over a worker that holds the engine, and the form around it.
'use strict';
(() => {
  // How much of a long output is put on the page; the downloads hold all of it.
  const SHOWN_BYTES = 200000;
  const SHOWN_LOST = 500;
  // A larger file is shown in part, read-only: a text box with megabytes in it stalls the page.
  const PREVIEW_BYTES = 100000;
  // Past this a link is longer than browsers take.
  const LINK_LIMIT = 1500000;

  const $ = id => document.getElementById(id);
  const reveal = (id, on) => { $(id).hidden = !on; };

  // ---- the worker and window.dpcheck ------------------------------------------------------

  let worker = null;
  let ready = null;
  let nextId = 1;
  const pending = new Map();  // run id -> {resolve, reject, onProgress}

  function failAll(error) {
    for (const run of pending.values()) run.reject(error);
    pending.clear();
  }

  // Starts a worker from the engine's text in the page: file:// allows no worker from a file.
  function startWorker() {
    const source = $('dpcheck-worker').textContent;
    const url = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
    const own = new Worker(url);
    worker = own;
    ready = new Promise((resolve, reject) => {
      own.onmessage = event => {
        const message = event.data;
        if (message.type === 'ready') {
          URL.revokeObjectURL(url);
          resolve();
          return;
        }
        if (message.type === 'failed') {
          const error = new Error('the engine did not start: ' + message.message);
          reject(error);
          failAll(error);
          return;
        }
        const run = pending.get(message.id);
        if (!run) return;
        if (message.type === 'progress') {
          if (run.onProgress) run.onProgress({lines: message.lines, bytes: message.bytes});
          return;
        }
        pending.delete(message.id);
        if (message.type === 'done') {
          run.resolve(message.result);
        } else {
          run.reject(new Error(message.message));
          // An engine that failed may be left broken: the next run gets a fresh one.
          restart(new Error('the engine was restarted'));
        }
      };
      own.onerror = event => {
        event.preventDefault();
        const error = new Error('the engine failed: ' + (event.message || 'unknown error'));
        reject(error);
        restart(error);
      };
    });
    ready.catch(() => {});
  }

  function restart(error) {
    if (worker) worker.terminate();
    failAll(error);
    startWorker();
  }

  function toBytes(bytes) {
    if (bytes instanceof Uint8Array) return bytes;
    if (bytes instanceof ArrayBuffer) return new Uint8Array(bytes);
    if (ArrayBuffer.isView(bytes)) return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    throw new TypeError('dpcheck.run: bytes must be a Uint8Array');
  }

  // Runs the check on bytes, as `dpcheck [--explain] NAME report.txt` would; resolves to
  // {exit, stdout, stderr, report} as bytes, report null when none is written.
  function run(bytes, options, onProgress) {
    const input = toBytes(bytes).slice();
    const opts = {
      explain: !!(options && options.explain),
      name: options && options.name != null ? String(options.name) : 'input.txt',
    };
    // Sent at once: the worker takes runs in order once its engine is ready, and a cancel
    // before then rejects this one too.
    return new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, {resolve, reject, onProgress});
      worker.postMessage({id, bytes: input, options: opts}, [input.buffer]);
    });
  }

  // Stops every run in progress or waiting; their promises reject with an AbortError.
  function cancel() {
    const error = new Error('the run was cancelled');
    error.name = 'AbortError';
    restart(error);
  }

  startWorker();
  window.dpcheck = {run, cancel, ready: () => ready};

  // ---- bytes and text ---------------------------------------------------------------------

  const utf8 = new TextDecoder('utf-8');
  const latin2 = new TextDecoder('iso-8859-2');

  // A file's bytes as text for the text box: UTF-8 when they are that, else ISO 8859-2.
  function showable(bytes) {
    try {
      return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
    } catch (e) {
      return latin2.decode(bytes);
    }
  }

  function base64url(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromBase64(text) {
    const s = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    const bytes = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
    return bytes;
  }

  async function squeeze(bytes, way) {
    const stream = new Blob([bytes]).stream().pipeThrough(way);
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // ---- the input --------------------------------------------------------------------------

  // What is checked: the text box as UTF-8, or the exact bytes of a file, example or link
  // until the text is edited.
  let source = {kind: 'text'};

  function setBytes(kind, bytes, name) {
    source = {kind, bytes, name};
    const text = $('text');
    const large = bytes.length > PREVIEW_BYTES;
    text.value = large ? showable(bytes.subarray(0, PREVIEW_BYTES)) + '\n…' : showable(bytes);
    text.readOnly = large;
    reveal('edit', large);
    if (name) $('name').value = name;
    const what = {file: 'the file', example: 'the example', link: 'the link'}[kind];
    $('source').textContent = `Checking the exact bytes of ${what} ${name ? '“' + name + '” ' : ''}` +
      `(${bytes.length.toLocaleString('en')} bytes). ` +
      (large ? `The text box shows its first ${PREVIEW_BYTES.toLocaleString('en')} bytes.`
        : 'Edit the text to check it as UTF-8 instead.');
  }

  function useText() {
    source = {kind: 'text'};
    $('source').textContent = 'Checking the text as UTF-8 with LF line ends.';
  }

  function inputBytes() {
    if (source.kind !== 'text') return source.bytes;
    return new TextEncoder().encode($('text').value);
  }

  $('text').addEventListener('input', () => {
    if (source.kind !== 'text') useText();
  });
  $('edit').addEventListener('click', () => {
    const text = $('text');
    text.value = '';
    text.readOnly = false;
    reveal('edit', false);
    useText();
    text.focus();
  });

  async function openFile(file) {
    if (!file) return;
    setBytes('file', new Uint8Array(await file.arrayBuffer()), file.name);
  }

  $('open').addEventListener('click', () => $('file').click());
  $('file').addEventListener('change', () => openFile($('file').files[0]).then(() => { $('file').value = ''; }));

  const drop = $('drop');
  for (const type of ['dragenter', 'dragover']) {
    drop.addEventListener(type, event => {
      event.preventDefault();
      drop.classList.add('over');
    });
  }
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', event => {
    event.preventDefault();
    drop.classList.remove('over');
    const file = event.dataTransfer.files[0];
    if (file) openFile(file);
  });

  const examples = JSON.parse($('dpcheck-examples').textContent);
  for (const example of examples) {
    const option = document.createElement('option');
    option.value = example.name;
    option.textContent = example.name;
    $('example').append(option);
  }
  $('example').addEventListener('change', () => {
    const example = examples.find(e => e.name === $('example').value);
    if (example) setBytes('example', fromBase64(example.bytes), example.name);
  });

  // ---- the link ---------------------------------------------------------------------------

  // The input rides in the fragment, which no server is sent: #explain=1&name=N&z=DEFLATED.
  async function makeLink() {
    const bytes = inputBytes();
    const params = new URLSearchParams();
    if ($('explain').checked) params.set('explain', '1');
    params.set('name', $('name').value);
    if (typeof CompressionStream === 'function') params.set('z', base64url(await squeeze(bytes, new CompressionStream('deflate-raw'))));
    else params.set('b', base64url(bytes));
    const link = location.href.replace(/#.*$/, '') + '#' + params.toString();
    return link.length > LINK_LIMIT ? null : link;
  }

  $('share').addEventListener('click', async () => {
    const note = $('share-note');
    const link = await makeLink();
    if (!link) {
      note.textContent = 'This input is too large for a link; download or send the file instead.';
      return;
    }
    history.replaceState(null, '', link);
    try {
      await navigator.clipboard.writeText(link);
      note.textContent = 'The link is copied, and it is in the address bar: it reopens this page with this input.';
    } catch (e) {
      note.textContent = 'The link is in the address bar: it reopens this page with this input.';
    }
  });

  async function openLink() {
    const params = new URLSearchParams(location.hash.slice(1));
    let bytes = null;
    try {
      if (params.has('z')) bytes = await squeeze(fromBase64(params.get('z')), new DecompressionStream('deflate-raw'));
      else if (params.has('b')) bytes = fromBase64(params.get('b'));
    } catch (e) {
      $('share-note').textContent = 'The link\'s input is damaged: it cannot be read.';
      return false;
    }
    if (!bytes) return false;
    $('explain').checked = params.get('explain') === '1';
    setBytes('link', bytes, params.get('name') || 'input.txt');
    return true;
  }

  // ---- the run and its result -------------------------------------------------------------

  // Shows text in pre, cut at SHOWN_BYTES; returns whether it was cut.
  function showText(pre, text) {
    const cut = text.length > SHOWN_BYTES;
    pre.textContent = cut ? text.slice(0, text.lastIndexOf('\n', SHOWN_BYTES) + 1) : text;
    return cut;
  }

  // The explanation with each lost dependency marked: a heading per dependency, an anchor to it.
  function showExplanation(text) {
    const pre = $('explanation-text');
    pre.textContent = '';
    const cut = text.length > SHOWN_BYTES;
    const shown = cut ? text.slice(0, text.lastIndexOf('\n', SHOWN_BYTES) + 1) : text;
    const lost = /^dependency (\d+): not preserved: .*$/gm;
    let from = 0;
    for (let m; (m = lost.exec(shown));) {
      pre.append(shown.slice(from, m.index));
      const mark = document.createElement('mark');
      mark.id = 'dependency-' + m[1];
      mark.textContent = m[0];
      pre.append(mark);
      from = m.index + m[0].length;
    }
    pre.append(shown.slice(from));
    return cut;
  }

  // The lost dependencies of the whole explanation, with what Z never reached.
  function listLost(text, shownUpTo) {
    const list = $('lost-list');
    list.textContent = '';
    const lost = /^dependency (\d+): not preserved: (.*)$/gm;
    let count = 0;
    for (let m; (m = lost.exec(text));) {
      if (++count > SHOWN_LOST) continue;
      const end = text.indexOf('\ndependency ', m.index + 1);
      const block = text.slice(m.index, end < 0 ? text.length : end);
      const missing = /^ {2}never reached: (.*)$/m.exec(block);
      const item = document.createElement('li');
      const label = `dependency ${m[1]}: ${m[2]}`;
      if (m.index < shownUpTo) {
        const a = document.createElement('a');
        a.href = '#dependency-' + m[1];
        a.textContent = label;
        item.append(a);
      } else {
        item.append(label);
      }
      if (missing) item.append(` — never reached: ${missing[1]}`);
      list.append(item);
    }
    if (count > SHOWN_LOST) {
      const item = document.createElement('li');
      item.textContent = `and ${(count - SHOWN_LOST).toLocaleString('en')} more: download the console output for all of them`;
      list.append(item);
    }
    return count;
  }

  let last = null;  // the last result, for the downloads

  function showResult(result, explain) {
    last = result;
    const out = utf8.decode(result.stdout);
    const err = utf8.decode(result.stderr);
    const verdict = $('verdict');
    verdict.className = 'verdict';
    if (result.exit === 0 && result.report) {
      const report = latin2.decode(result.report);
      const lost = /\nnem függőségőrző\n$/.test(report);
      verdict.classList.add(lost ? 'lost' : 'kept');
      verdict.textContent = lost ? 'Not preserving: nem függőségőrző' : 'Preserving: függőségőrző';
    } else {
      verdict.classList.add('failed');
      verdict.textContent = `The check could not complete (exit status ${result.exit})`;
    }
    reveal('verdict', true);
    $('stderr').textContent = err;
    reveal('messages', err.length > 0);

    // The explanation follows the echo after an empty line; echo lines are never empty.
    const split = explain ? out.indexOf('\n\n') : -1;
    const echo = split < 0 ? out : out.slice(0, split + 1);
    const explanation = split < 0 ? '' : out.slice(split + 2);
    let cut = showText($('echo-text'), echo);
    reveal('echo', echo.length > 0);
    if (explanation) {
      const explanationCut = showExplanation(explanation);
      cut = cut || explanationCut;
      const shownUpTo = $('explanation-text').textContent.length;
      const count = listLost(explanation, shownUpTo);
      reveal('lost', count > 0);
      $('explanation-note').textContent = explanationCut
        ? `The explanation is ${explanation.length.toLocaleString('en')} characters long; the first ` +
          `${shownUpTo.toLocaleString('en')} are shown. Download the console output for all of it.`
        : '';
    } else {
      reveal('lost', false);
    }
    reveal('explanation', explanation.length > 0);
    if (result.report) showText($('report-text'), latin2.decode(result.report));
    reveal('report', !!result.report);
    $('download-report').disabled = !result.report;
    reveal('downloads', true);
    return cut;
  }

  let running = false;

  async function check() {
    if (running) return;
    running = true;
    const explain = $('explain').checked;
    $('run').disabled = true;
    reveal('cancel', true);
    reveal('progress', true);
    $('status').textContent = 'Checking…';
    const started = performance.now();
    try {
      const result = await run(inputBytes(), {explain, name: $('name').value}, progress => {
        $('status').textContent = `Checking… ${progress.lines.toLocaleString('en')} lines of output so far`;
      });
      const cut = showResult(result, explain);
      const ms = Math.round(performance.now() - started);
      $('status').textContent = `Done in ${ms.toLocaleString('en')} ms, exit status ${result.exit}.` +
        (cut ? ' Long outputs are shown in part.' : '');
    } catch (error) {
      $('status').textContent = error.name === 'AbortError' ? 'Cancelled.' : 'The check failed: ' + error.message;
    } finally {
      running = false;
      $('run').disabled = false;
      reveal('cancel', false);
      reveal('progress', false);
    }
  }

  $('run').addEventListener('click', check);
  $('cancel').addEventListener('click', cancel);
  document.addEventListener('keydown', event => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      check();
    }
  });
  $('download-report').addEventListener('click', () => last && last.report && download(last.report, 'report.txt'));
  $('download-output').addEventListener('click', () => last && download(last.stdout, 'dpcheck-output.txt'));

  ready.then(() => {
    window.dpcheck.readyAt = performance.now();
    if ($('status').textContent === 'Loading the engine…') $('status').textContent = 'Ready.';
  }, error => { $('status').textContent = error.message; });
  openLink().then(opened => { if (opened) check(); });
  window.addEventListener('hashchange', () => openLink().then(opened => { if (opened) check(); }));
})();
