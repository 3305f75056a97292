// What the tests hold the page to: the console tool's own bytes for the same input, and the
// inputs to try, the end-to-end cases' and generated ones.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawnSync} = require('child_process');

const root = path.resolve(__dirname, '..', '..');
const nativeBin = process.env.DPCHECK_BIN || path.join(root, 'build', 'dpcheck');
const webDir = process.env.DPCHECK_WEB_DIR || path.join(root, 'build-web', 'web');

// Runs `dpcheck [--explain] [--lossless] [--normal-forms] [--json] [--decompose=D] [--prove=DEP] -- NAME report.txt` on bytes in a scratch folder;
// NAME must be a plain file name. Returns {exit, stdout, stderr, report} as Buffers, report null
// when none is left.
function runNative(bytes, {explain = false, lossless = false, json = false, normalForms = false, notation = 'dpcheck', name = 'input.txt',
  decompose = '', prove = ''} = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dpcheck-web-'));
  try {
    fs.writeFileSync(path.join(dir, name), bytes);
    // After --, so that a name that begins with - is a file name, as the page takes it.
    const args = [...(explain ? ['--explain'] : []), ...(lossless ? ['--lossless'] : []), ...(json ? ['--json'] : []),
      ...(normalForms ? ['--normal-forms'] : []), ...(notation === 'textbook' ? ['--notation=textbook'] : []),
      ...(decompose ? ['--decompose=' + decompose] : []), ...(prove ? ['--prove=' + prove] : []), '--', name,
      'report.txt'];
    const run = spawnSync(nativeBin, args, {cwd: dir, maxBuffer: 1 << 30});
    if (run.error) throw run.error;
    const reportPath = path.join(dir, 'report.txt');
    const report = fs.existsSync(reportPath) ? fs.readFileSync(reportPath) : null;
    return {exit: run.status, stdout: run.stdout, stderr: run.stderr, report};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// Runs dpcheck with args in a scratch folder that holds files ({name: bytes}). Returns {exit,
// stdout, stderr, files}: files the bytes of every file the folder holds afterwards, by name.
function runNativeArgs(args, files = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dpcheck-web-'));
  try {
    for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
    const run = spawnSync(nativeBin, args, {cwd: dir, maxBuffer: 1 << 30});
    if (run.error) throw run.error;
    const after = {};
    for (const name of fs.readdirSync(dir)) after[name] = fs.readFileSync(path.join(dir, name));
    return {exit: run.status, stdout: run.stdout, stderr: run.stderr, files: after};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// Runs dpcheck with args and `--reports out` in a scratch folder that holds files ({name: bytes},
// a name's folders made). Returns {exit, stdout, stderr, files}: files [{name, bytes}], what out/
// holds afterwards, in name order.
function runNativeGrade(args, files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dpcheck-grade-'));
  try {
    for (const [name, bytes] of Object.entries(files)) {
      fs.mkdirSync(path.dirname(path.join(dir, name)), {recursive: true});
      fs.writeFileSync(path.join(dir, name), bytes);
    }
    fs.mkdirSync(path.join(dir, 'out'));
    const run = spawnSync(nativeBin, [...args, '--reports', 'out'], {cwd: dir, maxBuffer: 1 << 30});
    if (run.error) throw run.error;
    const written = fs.readdirSync(path.join(dir, 'out')).sort().map(name => ({name, bytes: fs.readFileSync(path.join(dir, 'out', name))}));
    return {exit: run.status, stdout: run.stdout, stderr: run.stderr, files: written};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// The end-to-end cases that have an input: [{name, bytes}].
function e2eInputs() {
  const dir = path.join(root, 'tests', 'e2e', 'cases');
  return fs.readdirSync(dir).sort()
    .filter(name => fs.existsSync(path.join(dir, name, 'in')))
    .map(name => ({name, bytes: fs.readFileSync(path.join(dir, name, 'in'))}));
}

// A small generator with a seed, so a failing input can be made again.
function random(seed) {
  let s = seed >>> 0 || 1;
  return n => {
    s ^= s << 13; s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5; s >>>= 0;
    return s % n;
  };
}

// Generated inputs: subschemas and dependencies over a few names, with what real files hold
// (blanks, CR LF, bytes of ISO 8859-2 and of UTF-8, names in no subschema, a missing last line
// feed) and now and then a line that is no dependency.
function generatedInput(seed) {
  const pick = random(seed);
  const names = ['A', 'B', 'C', 'D', 'E', 'F', 'G', 'név', 'x y', 'K1', '\xf5r', 'Ü', ''];
  const size = 2 + pick(9);
  const pool = names.slice(0, Math.max(2, Math.min(names.length, size + pick(4))));
  const some = max => Array.from({length: 1 + pick(max)}, () => pool[pick(pool.length)]);
  const lines = [];
  for (let i = 0, n = 1 + pick(5); i < n; ++i) lines.push(some(4).join(pick(4) ? ',' : ', '));
  lines.push('');
  for (let i = 0, n = pick(12); i < n; ++i) {
    if (pick(40) === 0) lines.push(some(2).join(','));
    else lines.push(some(3).join(',') + (pick(5) ? '->' : ' -> ') + some(3).join(','));
  }
  const end = pick(3) === 0 ? '\r\n' : '\n';
  let text = lines.join(end) + (pick(6) ? end : '');
  // Names with accents go in as UTF-8 or as ISO 8859-2, one byte each.
  return pick(2) ? Buffer.from(text, 'utf8') : Buffer.from(text, 'latin1');
}

// A larger input: a chain of n dependencies over n subschemas, each a pair of neighbours.
function chainInput(n) {
  const lines = [];
  for (let i = 0; i < n; ++i) lines.push(`a${i},a${i + 1}`);
  lines.push('');
  for (let i = 0; i < n; ++i) lines.push(`a${i}->a${i + 1}`);
  lines.push(`a0->a${n}`);
  return Buffer.from(lines.join('\n') + '\n');
}

// Says what differs between a result and the native one, or '' when every byte is the same.
function difference(got, want) {
  const same = (a, b) => (a === null || b === null) ? a === b : Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
  const out = [];
  if (got.exit !== want.exit) out.push(`exit ${got.exit}, native ${want.exit}`);
  for (const key of ['stdout', 'stderr', 'report']) {
    if (!same(got[key], want[key])) {
      const show = v => v === null ? 'none' : JSON.stringify(Buffer.from(v).toString('latin1').slice(0, 300));
      out.push(`${key}: ${show(got[key])}, native ${show(want[key])}`);
    }
  }
  return out.join('; ');
}

module.exports = {runNativeGrade, root, nativeBin, webDir, runNative, runNativeArgs, e2eInputs, generatedInput, chainInput, difference};
