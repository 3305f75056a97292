// The form: the input from the text box, a file, a drop, an example or a link, the run with its
// progress and cancel, the downloads and the link. Uses window.dpcheck (api.js); from view.js $,
// reveal, latin2, utf8, showResult, showAnswers and the batch's table; from link.js linkFragment,
// linkRead, fromBase64 and LINK_INPUT_LIMIT. A file stays a Blob here: the worker reads it, and the
// page reads no more of it than the preview.

// A larger file is shown in part, read-only: a text box with megabytes in it stalls the page, and
// one of 100,000 bytes keeps the page's thread busy some 400 ms as it lays it out.
const PREVIEW_BYTES = 20000;
// A file's bytes as text for the text box: UTF-8 when they are that, else ISO 8859-2.
function showable(bytes) {
  try {
    return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
  } catch (e) {
    return latin2.decode(bytes);
  }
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
  const what = {file: 'the file', example: 'the example', link: 'the link', exercise: 'the exercise', decomposition: 'the decomposition'}[kind];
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
  for (const id of ['verdict', 'messages', 'decomposition', 'lost', 'join', 'forms', 'grid-part', 'examples', 'reading', 'explanation',
    'echo', 'sections', 'report', 'downloads', 'batch']) reveal(id, false);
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

// The link to this input and these options (see linkFragment), or null when it is too large.
async function makeLink() {
  const fragment = await linkFragment({
    explain: $('explain').checked, lossless: $('lossless').checked, forms: $('normal-forms').checked,
    notation: $('notation').value, name: messageName(), seed: source.kind === 'exercise' ? source.seed : null, blob: inputBlob(),
  });
  return fragment === null ? null : location.href.replace(/#.*$/, '') + '#' + fragment;
}

// Sets the form's options from a link's.
function setOptions(options) {
  $('explain').checked = options.explain;
  $('lossless').checked = options.lossless;
  $('normal-forms').checked = options.forms;
  setNotation(options.notation);
}

// Opens the link in the address bar: an exercise is drawn, an input put in the form. Resolves to
// whether there is an input to check.
async function openLink() {
  const link = await linkRead(location.hash);
  if (link.kind === 'seed') {
    setOptions(link.options);
    // Drawn, not checked: opened is only a link's input to check.
    await newExercise(link.seed);
    return false;
  }
  if (link.kind === 'damaged') $('share-note').textContent = 'The link\'s input is damaged: it cannot be read.';
  if (link.kind === 'too-large')
    $('share-note').textContent = `The link's input is larger than a link may carry ` +
      `(${(LINK_INPUT_LIMIT / 1048576).toLocaleString('en')} MiB): it is not checked. Open the file instead.`;
  if (link.kind !== 'input') return false;
  setOptions(link.options);
  showAnswers(null);
  await setBytes('link', link.bytes, link.name);
  return true;
}

function setNotation(value) {
  $('notation').value = value;
  reveal('format-help', value !== 'textbook');
  reveal('format-help-textbook', value === 'textbook');
}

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

let last = null;  // the last result, for the downloads
let lastRun = null;  // what the last check ran: {blob, options}, for the JSON document
let running = false;

// Checks the input, or with decompose ('3nf' or 'bcnf') makes that decomposition of it and checks
// the decomposition's file, as the console tool does.
async function check(decompose) {
  if (running) return;
  busy(true);
  const explain = $('explain').checked;
  reveal('batch', false);
  const doing = decompose ? 'Decomposing' : 'Checking';
  $('status').textContent = doing + '…';
  const started = performance.now();
  try {
    const blob = inputBlob();
    const options = {lossless: $('lossless').checked, normalForms: $('normal-forms').checked, notation: $('notation').value,
      name: messageName(), decompose: decompose || '', prove: decompose ? '' : $('prove').value.trim()};
    const result = await window.dpcheck.run(blob, {
      ...options,
      explain,
      shown: true,
      onProgress: progress => {
        $('status').textContent = `${doing}… ${progress.lines.toLocaleString('en')} lines of output so far`;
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

// The last decomposition's file as the input, in the tool's own notation, checked.
async function checkDecomposition() {
  if (running || !last || !last.report || !last.shown || !last.shown.file) return;
  setNotation('dpcheck');
  await setBytes('decomposition', last.report, 'decomposition.txt');
  await check();
}

// While a check runs, Check and the decompositions wait and Cancel and the progress bar show.
let startedFrom = null;  // the button that started the run, when it had the focus
function busy(on) {
  running = on;
  // A disabled button loses the focus to the page's body: it goes to Cancel, and back.
  const wasOn = document.activeElement;
  const starters = ['run', 'decompose-3nf', 'decompose-bcnf', 'check-decomposition'].map(id => $(id));
  for (const button of starters) button.disabled = on;
  reveal('cancel', on);
  reveal('progress', on);
  if (on && starters.includes(wasOn)) {
    startedFrom = wasOn;
    $('cancel').focus({preventScroll: true});
  }
  if (!on && wasOn === $('cancel')) (startedFrom && !startedFrom.closest('[hidden]') ? startedFrom : $('run')).focus({preventScroll: true});
  if (!on) startedFrom = null;
}

function sayFailure(error) {
  $('status').textContent = error.name === 'AbortError' ? 'Cancelled.' : 'The check failed: ' + error.message;
}

// Waits until no check runs.
async function idle() {
  while (running) await new Promise(resolve => setTimeout(resolve, 20));
}

// Binds the text box and its edit button.
function bindInput() {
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
}

// Binds the file button and drops on the page.
function bindFiles() {
  $('open').addEventListener('click', () => $('file').click());
  $('file').addEventListener('change', () => openFiles([...$('file').files]).then(() => { $('file').value = ''; }));
  const drop = $('drop');
  markDrops(drop);
  // A file dropped anywhere is the input: the browser would otherwise leave the page to show it.
  document.addEventListener('dragover', event => event.preventDefault());
  document.addEventListener('drop', async event => {
    event.preventDefault();
    drop.classList.remove('over');
    const {items, folder} = await droppedItems(event.dataTransfer);
    if (folder) openMany(items);
    else if (items.length) openFiles(items.map(item => item.file));
  });
}

// Marks el while something is dragged over it.
function markDrops(el) {
  for (const type of ['dragenter', 'dragover']) {
    el.addEventListener(type, event => {
      event.preventDefault();
      el.classList.add('over');
    });
  }
  el.addEventListener('dragleave', () => el.classList.remove('over'));
}

// Resolves to what a drop holds: {items, folder}, items each {name, file}, a folder dropped
// standing for its plain files, and folder whether one was.
async function droppedItems(data) {
  if (!data) return {items: [], folder: false};
  const entries = [...data.items || []].map(item => item.webkitGetAsEntry && item.webkitGetAsEntry()).filter(Boolean);
  const files = [...data.files];
  if (!entries.some(e => e.isDirectory)) return {items: files.map(file => ({name: file.name, file})), folder: false};
  const items = [];
  for (const [i, e] of entries.entries()) {
    if (e.isDirectory) items.push(...await folderFiles(e));
    else if (files[i]) items.push({name: files[i].name, file: files[i]});
  }
  return {items, folder: true};
}

// Binds the examples' list.
function bindExamples() {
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
}

// Binds the share button, the notation and the exercise's button.
function bindControls() {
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
  $('notation').addEventListener('change', () => setNotation($('notation').value));
  $('new-exercise').addEventListener('click', () => newExercise($('seed').value));
}

// Binds the run and cancel buttons and the keys that run.
function bindRun() {
  $('run').addEventListener('click', () => check());
  $('decompose-3nf').addEventListener('click', () => check('3nf'));
  $('decompose-bcnf').addEventListener('click', () => check('bcnf'));
  $('check-decomposition').addEventListener('click', checkDecomposition);
  $('cancel').addEventListener('click', () => window.dpcheck.cancel());
  document.addEventListener('keydown', event => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      check();
    }
  });
}

// Binds the downloads.
function bindDownloads() {
  $('download-report').addEventListener('click', () => last && last.report && download(last.report, 'report.txt'));
  $('download-decomposition').addEventListener('click', () => last && last.report && download(last.report, 'decomposition.txt'));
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
}

// Binds the engine's readiness and the link in the address bar.
function bindEngine() {
  window.dpcheck.ready().then(() => {
    window.dpcheck.readyAt = performance.now();
    if ($('status').textContent === 'Loading the engine…') $('status').textContent = 'Ready.';
  }, error => { $('status').textContent = error.message; });
  openLink().then(opened => { if (opened) check(); });
  // A new link while a check runs: that check is cancelled, and the link's input is checked.
  window.addEventListener('hashchange', async () => {
    if (running) window.dpcheck.cancel();
    const opened = await openLink();
    await idle();
    if (opened) check();
  });
}

// Binds every control of the form, the page's drops and keys, and the link in the address bar to
// what they do, once each.
function bindForm() {
  bindInput();
  bindFiles();
  bindExamples();
  bindControls();
  bindRun();
  bindDownloads();
  bindEngine();
}

bindForm();
