// The page's figures: load to ready from file://, the page's time on inputs against the console
// tool's, plain and with each option the form has, then on a batch, the page's size, and the
// longest the page's thread is busy while a large file opens and while its result arrives.
// node bench/page.js RUNS PAGE NATIVE-TIMES NATIVE-BATCH BATCH-FOLDER LARGE INPUT...
// NATIVE-TIMES is a file of "name<TAB>plain ms<TAB>explain ms<TAB>lossless ms<TAB>normal forms ms"
// lines and NATIVE-BATCH one "batch<TAB>plain ms<TAB>lossless and normal forms ms" line, measured
// by bench/page.sh; LARGE is the large file, opened and checked through the form.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require(path.join(__dirname, '..', 'web', 'node_modules', 'playwright-core'));

const [runsText, pagePath, nativeTimes, nativeBatch, batchFolder, large, ...inputs] = process.argv.slice(2);
const runs = Number(runsText);
const median = xs => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
// The options as the form asks for them, each beside the console's column of NATIVE-TIMES.
const optionSets = [
  {label: 'plain', options: {}},
  {label: 'explain', options: {explain: true}},
  {label: 'lossless', options: {lossless: true}},
  {label: 'forms', options: {normalForms: true}},
];
const native = new Map(fs.readFileSync(nativeTimes, 'utf8').trim().split('\n').map(line => {
  const [name, ...times] = line.split('\t');
  return [name, times.map(Number)];
}));
const batchNative = fs.readFileSync(nativeBatch, 'utf8').trim().split('\t').slice(1).map(Number);

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dpcheck-bench-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.DPCHECK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const url = 'file://' + path.resolve(pagePath);

  // Load to ready: from the start of the navigation to the engine's ready message, a fresh tab
  // each time; the first load is the browser's first sight of the file.
  const ready = [];
  for (let i = 0; i < runs; ++i) {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.dpcheck && window.dpcheck.readyAt, null, {polling: 10});
    ready.push(await page.evaluate(() => window.dpcheck.readyAt));
    await page.close();
  }
  const bytes = fs.statSync(pagePath).size;
  const gzipped = zlib.gzipSync(fs.readFileSync(pagePath), {level: 9}).length;
  console.log(`page: ${bytes} bytes, ${gzipped} gzipped (goals: 400 KB, 150 KB gzipped)`);
  console.log(`load to ready from file://: median ${median(ready).toFixed(1)} ms of ${runs}, first ${ready[0].toFixed(1)} ms, ` +
    `slowest ${Math.max(...ready).toFixed(1)} ms (goal: 300 ms)`);

  // The runs: dpcheck.run from the page, through the worker and back, input bytes in the page.
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.dpcheck && window.dpcheck.readyAt, null, {polling: 10});
  console.log('\ninput                 options   page ms   native ms   page / native');
  for (const input of inputs) {
    const name = path.basename(input, '.txt');
    await page.evaluate(b64 => { window.benchInput = Uint8Array.from(atob(b64), c => c.charCodeAt(0)); },
      fs.readFileSync(input).toString('base64'));
    for (const [k, {label, options}] of optionSets.entries()) {
      const times = [];
      for (let i = 0; i < runs; ++i) {
        times.push(await page.evaluate(async options => {
          const start = performance.now();
          // As the form runs a check: what the page shows, decoded and cut in the worker.
          await window.dpcheck.run(window.benchInput, {...options, shown: true, name: 'in.txt'});
          return performance.now() - start;
        }, options));
      }
      const mine = median(times);
      const theirs = native.get(name)[k];
      console.log(`${name.padEnd(22)}${label.padEnd(10)}${mine.toFixed(1).padStart(7)}` +
        `${theirs.toFixed(1).padStart(12)}${(mine / theirs).toFixed(2).padStart(16)}`);
    }
  }

  // The batch: a row for each file, as the form asks for them, beside one --batch of the console.
  const files = fs.readdirSync(batchFolder).sort().map(f => fs.readFileSync(path.join(batchFolder, f)).toString('base64'));
  await page.evaluate(list => { window.benchFiles = list.map(b64 => new Blob([Uint8Array.from(atob(b64), c => c.charCodeAt(0))])); }, files);
  for (const [k, options] of [{}, {lossless: true, normalForms: true}].entries()) {
    const times = [];
    for (let i = 0; i < Math.min(runs, 5); ++i) {
      times.push(await page.evaluate(async options => {
        const start = performance.now();
        await window.dpcheck.header(options);
        await window.dpcheck.rows(window.benchFiles.map((file, j) => ({file, name: `f${j}.txt`})), options);
        return performance.now() - start;
      }, options));
    }
    const mine = median(times);
    console.log(`${(`batch of ${files.length}`).padEnd(22)}${(k ? 'lossless,forms' : 'plain').padEnd(10)}${mine.toFixed(1).padStart(7)}` +
      `${batchNative[k].toFixed(1).padStart(12)}${(mine / batchNative[k]).toFixed(2).padStart(16)}`);
  }
  await page.close();

  // The page's thread: its long tasks and long animation frames (those over 50 ms, as the browser
  // reports them; a frame counts the layout of what a task put on the page too) while the form
  // opens the large file, and from the click on Check until the result is shown.
  const busy = [];
  for (let i = 0; i < Math.min(runs, 3); ++i) {
    const p = await context.newPage();
    await p.addInitScript(() => {
      window.longTasks = [];
      for (const type of ['longtask', 'long-animation-frame']) {
        new PerformanceObserver(list => { for (const e of list.getEntries()) window.longTasks.push(e.duration); })
          .observe({type, buffered: true});
      }
    });
    await p.goto(url);
    await p.waitForFunction(() => window.dpcheck && window.dpcheck.readyAt, null, {polling: 10});
    await p.uncheck('#explain');
    await p.evaluate(() => { window.longTasks = []; });
    await p.setInputFiles('#file', large);
    await p.waitForFunction(n => document.getElementById('source').textContent.includes(n), path.basename(large), {polling: 10});
    await new Promise(resolve => setTimeout(resolve, 300));
    const opening = await p.evaluate(() => window.longTasks.splice(0));
    await p.click('#run');
    await p.waitForFunction(() => /^(Done|The check failed)/.test(document.getElementById('status').textContent), null,
      {polling: 50, timeout: 0});
    await new Promise(resolve => setTimeout(resolve, 300));
    const result = await p.evaluate(() => window.longTasks.splice(0));
    const longest = list => Math.max(0, ...list);
    busy.push({opening: longest(opening), result: longest(result), status: await p.textContent('#status')});
    await p.close();
  }
  console.log(`\n${path.basename(large)} (${fs.statSync(large).size} bytes) through the form; the longest the page's thread is busy:`);
  const said = ms => ms ? `${ms.toFixed(0)} ms` : 'no task over 50 ms';
  for (const b of busy) console.log(`  opening: ${said(b.opening)}; Check to the result shown: ${said(b.result)}; ${b.status.slice(0, 40)}`);
  await context.close();
})().catch(error => {
  console.error(error);
  process.exit(1);
});
