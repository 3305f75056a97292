// The form: the input from the text box, a file, a drop, an example or a link, the run with its
// progress and cancel, the downloads and the link. Uses window.dpcheck (api.js) and view.js. A file
// stays a Blob here: the worker reads it, and the page reads no more of it than the preview.

// A larger file is shown in part, read-only: a text box with megabytes in it stalls the page, and
// one of 100,000 bytes keeps the page's thread busy some 400 ms as it lays it out.
const PREVIEW_BYTES = 20000;
// Past this a link is longer than browsers take.
const LINK_LIMIT = 1500000;
// The largest input a link may carry, once inflated: a link that inflates past it is refused
// before any check, as a small link can inflate without end.
const LINK_INPUT_LIMIT = 32 * 1024 * 1024;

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

// A link's bytes, in its own alphabet, base64url without padding: anything else (a standard
// base64 "+", which a link's fragment turns into a blank) is a damaged link, not fewer bytes.
function linkBytes(text) {
  if (/[^A-Za-z0-9_-]/.test(text)) throw new Error('not the link\'s alphabet');
  return fromBase64(text);
}

// The bytes of blob passed through way, a compression stream.
async function squeeze(blob, way) {
  const stream = blob.stream().pipeThrough(way);
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Inflates a link's deflated bytes, giving up past LINK_INPUT_LIMIT: resolves to the bytes, or
// to null when there would be more.
async function inflate(bytes) {
  const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    size += value.length;
    if (size > LINK_INPUT_LIMIT) {
      reader.cancel().catch(() => {});
      return null;
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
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

// What is checked: the text box as UTF-8, or the exact bytes of a file, example or link (a Blob)
// until the text is edited.
let source = {kind: 'text'};
// The name last given with an input, whole, and what the name box shows of it: a box holds no
// line break, so a name with one is kept here for as long as the box is not changed.
let givenName = {whole: '', shown: ''};

// The name that messages give the input: the one given whole, unless the box was changed since.
function messageName() {
  const box = $('name').value;
  return box === givenName.shown ? givenName.whole : box;
}

// The bytes of the preview, read from the start of a Blob of more than PREVIEW_BYTES: up to
// PREVIEW_BYTES, cut between two UTF-8 characters.
function previewPart(bytes) {
  let cut = PREVIEW_BYTES;
  for (let back = 0; back < 3 && cut > 0 && (bytes[cut] & 0xc0) === 0x80; ++back) --cut;
  return bytes.subarray(0, cut);
}

// Takes bytes (a Uint8Array or a Blob) as the input; resolves once the text box shows them, or
// its first part.
async function setBytes(kind, bytes, name) {
  const blob = bytes instanceof Blob ? bytes : new Blob([bytes]);
  const own = {kind, blob, name};
  source = own;
  $('share-note').textContent = '';
  const text = $('text');
  const large = blob.size > PREVIEW_BYTES;
  text.readOnly = true;
  const start = new Uint8Array(await blob.slice(0, large ? PREVIEW_BYTES + 1 : blob.size).arrayBuffer());
  // Another input came in while this one's start was read.
  if (source !== own) return;
  text.value = large ? showable(previewPart(start)) + '\n…' : showable(start);
  text.readOnly = large;
  reveal('edit', large);
  if (name) {
    $('name').value = name;
    givenName = {whole: name, shown: $('name').value};
  }
  const what = {file: 'the file', example: 'the example', link: 'the link', exercise: 'the exercise'}[kind];
  $('source').textContent = `Checking the exact bytes of ${what} ${name ? '“' + shownName(name) + '” ' : ''}` +
    `(${blob.size.toLocaleString('en')} bytes). ` +
    (large ? `The text box shows its first ${PREVIEW_BYTES.toLocaleString('en')} bytes.`
      : 'Edit the text to check it as UTF-8 instead.');
}

function useText() {
  source = {kind: 'text'};
  $('share-note').textContent = '';
  showAnswers(null);
  $('source').textContent = 'Checking the text as UTF-8 with LF line ends.';
}

// The input as a Blob: a file's, an example's or a link's, or the text box's text as UTF-8.
function inputBlob() {
  if (source.kind !== 'text') return source.blob;
  return new Blob([new TextEncoder().encode($('text').value)]);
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
  showAnswers(null);
  await setBytes('file', file, file.name);
}

// Names in byte order of their UTF-8, as the console tool takes a folder's files.
function byteOrder(a, b) {
  const x = new TextEncoder().encode(a.name), y = new TextEncoder().encode(b.name);
  for (let i = 0; i < x.length && i < y.length; ++i) if (x[i] !== y[i]) return x[i] - y[i];
  return x.length - y.length;
}

// Hides what the last check or batch showed.
function hideResult() {
  for (const id of ['verdict', 'messages', 'lost', 'join', 'forms', 'grid-part', 'examples', 'reading', 'explanation', 'echo',
    'sections', 'report', 'downloads', 'batch']) reveal(id, false);
}

// The last table of many files: {tsv, items, options}, the files and options kept to make its JSON
// Lines when they are asked for, since each file's line may be far larger than its row.
let batchOutput = null;

// Checks many files, each {name, file}, as `dpcheck --batch` does: a row each in a table, the table
// as TSV to download, and its JSON Lines made when downloaded.
async function openMany(items) {
  if (running) return;
  busy(true);
  const options = {lossless: $('lossless').checked, normalForms: $('normal-forms').checked, notation: $('notation').value};
  // The table stands for the result: what a single check showed goes.
  // So does the table before: a new batch, cancelled or failed, never shows the last one's rows.
  hideResult();
  reveal('answers', false);
  batchOutput = null;
  try {
    const header = await window.dpcheck.header(options);
    $('status').textContent = `Checking ${items.length.toLocaleString('en')} files…`;
    const done = await window.dpcheck.rows(items, {...options, onProgress: ({files}) => {
      $('status').textContent = `Checking ${files.toLocaleString('en')} of ${items.length.toLocaleString('en')} files…`;
    }});
    // A row is one line: a name's line break is written as \x0A.
    const rows = utf8.decode(done.stdout).split(/(?<=\n)/);
    const failed = done.exits.filter(exit => exit !== 0).length;
    batchOutput = {tsv: header + rows.join(''), items, options};
    showBatch(header, rows, `${items.length.toLocaleString('en')} files, ${failed ? failed + ' of them not checked' : 'all checked'}, ` +
      'as dpcheck --batch gives them.');
    $('status').textContent = `Done: ${items.length.toLocaleString('en')} files checked, a row each.`;
  } catch (error) {
    sayFailure(error);
  } finally {
    busy(false);
  }
}

function openFiles(files) {
  if (files.length === 1) return openFile(files[0]);
  return openMany(files.map(file => ({name: file.name, file})).sort(byteOrder));
}

// The plain files of a dropped folder, not those of its folders, in name order, named as the
// console tool names them: the folder, a slash, the file.
async function folderFiles(entry) {
  const reader = entry.createReader();
  const entries = [];
  for (let batch; (batch = await new Promise((resolve, reject) => reader.readEntries(resolve, reject))).length;) entries.push(...batch);
  const files = [];
  for (const e of entries.filter(e => e.isFile)) {
    files.push({name: entry.name + '/' + e.name, file: await new Promise((resolve, reject) => e.file(resolve, reject))});
  }
  return files.sort(byteOrder);
}

$('open').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', () => openFiles([...$('file').files]).then(() => { $('file').value = ''; }));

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
document.addEventListener('drop', async event => {
  event.preventDefault();
  drop.classList.remove('over');
  if (!event.dataTransfer) return;
  const entries = [...event.dataTransfer.items || []].map(item => item.webkitGetAsEntry && item.webkitGetAsEntry()).filter(Boolean);
  const files = [...event.dataTransfer.files];
  if (entries.some(e => e.isDirectory)) {
    const items = [];
    for (const [i, e] of entries.entries()) {
      if (e.isDirectory) items.push(...await folderFiles(e));
      else if (files[i]) items.push({name: files[i].name, file: files[i]});
    }
    openMany(items);
  } else if (files.length) {
    openFiles(files);
  }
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
// #explain=1&lossless=1&forms=1&notation=textbook&name=N&z=DEFLATED, or for an exercise its seed,
// seed=N, in place of the input.
async function makeLink() {
  const blob = inputBlob();
  if (blob.size > LINK_INPUT_LIMIT) return null;
  const params = new URLSearchParams();
  if ($('explain').checked) params.set('explain', '1');
  if ($('lossless').checked) params.set('lossless', '1');
  if ($('normal-forms').checked) params.set('forms', '1');
  if ($('notation').value === 'textbook') params.set('notation', 'textbook');
  params.set('name', messageName());
  if (source.kind === 'exercise') params.set('seed', source.seed);
  else if (typeof CompressionStream === 'function') params.set('z', base64url(await squeeze(blob, new CompressionStream('deflate-raw'))));
  else params.set('b', base64url(new Uint8Array(await blob.arrayBuffer())));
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
  if (params.has('seed')) {
    $('explain').checked = params.get('explain') === '1';
    $('lossless').checked = params.get('lossless') === '1';
    $('normal-forms').checked = params.get('forms') === '1';
    setNotation(params.get('notation') === 'textbook' ? 'textbook' : 'dpcheck');
    // Drawn, not checked: opened is only a link's input to check.
    await newExercise(params.get('seed'));
    return false;
  }
  // A fragment with no input (none, a bare '#', options alone, an anchor) opens nothing.
  if (!params.has('z') && !params.has('b')) return false;
  let bytes = null;
  try {
    if (params.has('z')) bytes = await inflate(linkBytes(params.get('z')));
    else bytes = linkBytes(params.get('b'));
  } catch (e) {
    $('share-note').textContent = 'The link\'s input is damaged: it cannot be read.';
    return false;
  }
  if (bytes === null) {
    $('share-note').textContent = `The link's input is larger than a link may carry ` +
      `(${(LINK_INPUT_LIMIT / 1048576).toLocaleString('en')} MiB): it is not checked. Open the file instead.`;
    return false;
  }
  if (!bytes) return false;
  $('explain').checked = params.get('explain') === '1';
  $('lossless').checked = params.get('lossless') === '1';
  $('normal-forms').checked = params.get('forms') === '1';
  setNotation(params.get('notation') === 'textbook' ? 'textbook' : 'dpcheck');
  showAnswers(null);
  await setBytes('link', bytes, params.get('name') || 'input.txt');
  return true;
}

function setNotation(value) {
  $('notation').value = value;
  reveal('format-help', value !== 'textbook');
  reveal('format-help-textbook', value === 'textbook');
}
$('notation').addEventListener('change', () => setNotation($('notation').value));

// A seed of 64 random bits, as a decimal text.
function randomSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}

// Draws the exercise of seed (a fresh one when none is given) as the input, in the tool's own
// notation, with its answer key behind "Show the answers". Returns whether one was drawn.
async function newExercise(seed) {
  const note = $('exercise-note');
  seed = seed == null || String(seed).trim() === '' ? randomSeed() : String(seed).trim();
  const drawn = await window.dpcheck.exercise({seed});
  if (drawn.draw <= 0) {
    note.textContent = 'No exercise drawn: ' + utf8.decode(drawn.stderr).replace(/^dpcheck: /, '').trim();
    return false;
  }
  setNotation('dpcheck');
  const taking = setBytes('exercise', drawn.exercise, 'exercise.txt');
  source.seed = seed;
  await taking;
  // Not checked: the result would be the answers. Check, or the answers, shows them.
  hideResult();
  showAnswers(drawn.key);
  $('seed').value = '';
  note.textContent = `An exercise of seed ${seed}, as dpcheck --exercise --seed ${seed} draws it; its link keeps the seed.`;
  $('status').textContent = 'An exercise: answer it, then Check it, or open its answers.';
  return true;
}

$('new-exercise').addEventListener('click', () => newExercise($('seed').value));

let last = null;  // the last result, for the downloads
let lastRun = null;  // what the last check ran: {blob, options}, for the JSON document
let running = false;

async function check() {
  if (running) return;
  busy(true);
  const explain = $('explain').checked;
  reveal('batch', false);
  $('status').textContent = 'Checking…';
  const started = performance.now();
  try {
    const blob = inputBlob();
    const options = {lossless: $('lossless').checked, normalForms: $('normal-forms').checked, notation: $('notation').value,
      name: messageName()};
    const result = await window.dpcheck.run(blob, {
      ...options,
      explain,
      shown: true,
      onProgress: progress => {
        $('status').textContent = `Checking… ${progress.lines.toLocaleString('en')} lines of output so far`;
      },
    });
    last = result;
    lastRun = {blob, options};
    const cut = showResult(result.shown);
    const ms = Math.round(performance.now() - started);
    // The status is what a screen reader announces: the verdict goes with it.
    $('status').textContent = `Done in ${ms.toLocaleString('en')} ms: ${$('verdict').textContent}.` +
      (cut ? ' Long outputs are shown in part.' : '');
  } catch (error) {
    sayFailure(error);
  } finally {
    busy(false);
  }
}

// While a check runs, Check waits and Cancel and the progress bar show.
function busy(on) {
  running = on;
  // A disabled button loses the focus to the page's body: it goes to Cancel, and back.
  const wasOn = document.activeElement;
  $('run').disabled = on;
  reveal('cancel', on);
  reveal('progress', on);
  if (on && wasOn === $('run')) $('cancel').focus({preventScroll: true});
  if (!on && wasOn === $('cancel')) $('run').focus({preventScroll: true});
}

function sayFailure(error) {
  $('status').textContent = error.name === 'AbortError' ? 'Cancelled.' : 'The check failed: ' + error.message;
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
// The document of the last check, as --json writes it with the same options: run again when asked.
$('download-json').addEventListener('click', async () => {
  if (!lastRun || running) return;
  try {
    const result = await window.dpcheck.run(lastRun.blob, {...lastRun.options, json: true});
    download(result.stdout, 'dpcheck.json');
  } catch (error) {
    sayFailure(error);
  }
});
$('download-tsv').addEventListener('click', () => batchOutput && download(new TextEncoder().encode(batchOutput.tsv), 'dpcheck-batch.tsv'));
// The JSON Lines of the last table, each file checked again for its line: the lines stay bytes, as
// parts of a Blob, since all of them joined may pass the longest string a browser holds.
$('download-jsonl').addEventListener('click', async () => {
  if (!batchOutput || running) return;
  const {items, options} = batchOutput;
  busy(true);
  try {
    const lines = [];
    let bytes = 0;
    for (const [i, item] of items.entries()) {
      $('status').textContent = `Making the JSON Lines: ${i + 1} of ${items.length}`;
      const line = (await window.dpcheck.run(item.file, {...options, row: true, json: true, name: item.name})).stdout;
      bytes += line.length;
      const most = window.dpcheck.limits.jsonLinesBytes;
      if (bytes > most) {
        $('status').textContent = `The JSON Lines pass ${most.toLocaleString('en')} bytes after ${i + 1} of ` +
          `${items.length.toLocaleString('en')} files, more than the page builds: dpcheck --batch --json gives them.`;
        return;
      }
      lines.push(line);
    }
    download(new Blob(lines), 'dpcheck-batch.jsonl');
    $('status').textContent = `The JSON Lines of ${items.length.toLocaleString('en')} files, ${bytes.toLocaleString('en')} bytes.`;
  } catch (error) {
    sayFailure(error);
  } finally {
    busy(false);
  }
});

window.dpcheck.ready().then(() => {
  window.dpcheck.readyAt = performance.now();
  if ($('status').textContent === 'Loading the engine…') $('status').textContent = 'Ready.';
}, error => { $('status').textContent = error.message; });
// Waits until no check runs.
async function idle() {
  while (running) await new Promise(resolve => setTimeout(resolve, 20));
}

openLink().then(opened => { if (opened) check(); });
// A new link while a check runs: that check is cancelled, and the link's input is checked.
window.addEventListener('hashchange', async () => {
  if (running) window.dpcheck.cancel();
  const opened = await openLink();
  await idle();
  if (opened) check();
});
