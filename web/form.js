// The form: the input from the text box, a file, a drop, an example or a link, the run with its
// progress and cancel, the downloads and the link. Uses window.dpcheck (api.js) and view.js.

// A larger file is shown in part, read-only: a text box with megabytes in it stalls the page.
const PREVIEW_BYTES = 100000;
// Past this a link is longer than browsers take.
const LINK_LIMIT = 1500000;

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
// A file dropped anywhere is the input: the browser would otherwise leave the page to show it.
document.addEventListener('dragover', event => event.preventDefault());
document.addEventListener('drop', event => {
  event.preventDefault();
  drop.classList.remove('over');
  const file = event.dataTransfer && event.dataTransfer.files[0];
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

// The input rides in the fragment, which no server is sent:
// #explain=1&lossless=1&forms=1&name=N&z=DEFLATED.
async function makeLink() {
  const bytes = inputBytes();
  const params = new URLSearchParams();
  if ($('explain').checked) params.set('explain', '1');
  if ($('lossless').checked) params.set('lossless', '1');
  if ($('normal-forms').checked) params.set('forms', '1');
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
  $('lossless').checked = params.get('lossless') === '1';
  $('normal-forms').checked = params.get('forms') === '1';
  setBytes('link', bytes, params.get('name') || 'input.txt');
  return true;
}

let last = null;  // the last result, for the downloads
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
    const result = await window.dpcheck.run(inputBytes(), {
      explain,
      lossless: $('lossless').checked,
      normalForms: $('normal-forms').checked,
      name: $('name').value,
      onProgress: progress => {
        $('status').textContent = `Checking… ${progress.lines.toLocaleString('en')} lines of output so far`;
      },
    });
    last = result;
    const cut = showResult(result, explain);
    const ms = Math.round(performance.now() - started);
    // The status is what a screen reader announces: the verdict goes with it.
    $('status').textContent = `Done in ${ms.toLocaleString('en')} ms: ${$('verdict').textContent}.` +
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
$('cancel').addEventListener('click', () => window.dpcheck.cancel());
document.addEventListener('keydown', event => {
  if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
    event.preventDefault();
    check();
  }
});
$('download-report').addEventListener('click', () => last && last.report && download(last.report, 'report.txt'));
$('download-output').addEventListener('click', () => last && download(last.stdout, 'dpcheck-output.txt'));

window.dpcheck.ready().then(() => {
  window.dpcheck.readyAt = performance.now();
  if ($('status').textContent === 'Loading the engine…') $('status').textContent = 'Ready.';
}, error => { $('status').textContent = error.message; });
openLink().then(opened => { if (opened) check(); });
window.addEventListener('hashchange', () => openLink().then(opened => { if (opened) check(); }));
