// Puts the page together: the template with its style, its scripts and the examples inlined,
// and a Content Security Policy that lets it load nothing from anywhere.
// node build-page.js OUT TEMPLATE STYLE VERSION HIDDEN ENGINE WORKER_SCRIPT... -- SCRIPT... -- EXAMPLE...
// HIDDEN is the console tool's list of the characters a name shows as \xHH bytes, which the
// page's scripts get as HIDDEN_RANGES.
// The worker is the engine and its scripts (options.js, run.js, shown.js, worker.js) in one script;
// the page's scripts (options.js, shown.js, api.js, view.js, link.js, form.js) share one scope, in the order given.
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const args = process.argv.slice(2);
const [out, template, style, version, hidden, engine, ...rest] = args;
const firstEnd = rest.indexOf('--');
const workerScripts = rest.slice(0, firstEnd);
const scripts = rest.slice(firstEnd + 1, rest.indexOf('--', firstEnd + 1));
const examples = rest.slice(rest.indexOf('--', firstEnd + 1) + 1);
const read = file => fs.readFileSync(file, 'utf8');

// A script's text ends at the first "</script" in it, and "<!--" changes how it is read.
function inline(text, file) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${file} cannot be put in the page: it holds </script or <!--`);
  return text;
}

// The ranges of the characters a name shows as \xHH bytes, [first, last], from the console tool's list.
const hiddenRanges = [...read(hidden).matchAll(/^REJTETT\((0x[0-9A-F]+), (0x[0-9A-F]+)\)$/gm)].map(m => [Number(m[1]), Number(m[2])]);
if (!hiddenRanges.length) throw new Error(`${hidden}: no ranges`);
const hiddenText = `const HIDDEN_RANGES = ${JSON.stringify(hiddenRanges)};\n`;
const pageText = inline("'use strict';\n(() => {\n" + hiddenText + scripts.map(read).join('\n') + '})();', scripts.join(', '));
const workerText = inline([engine, ...workerScripts].map(read).join('\n'), workerScripts.join(', '));
const styleText = read(style);
const examplesText = JSON.stringify(examples.map(file => ({
  name: path.basename(file),
  bytes: fs.readFileSync(file).toString('base64'),
})));
const hash = text => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The texts as they stand between their tags, which is what the hashes are taken of.
const scriptInPage = '\n' + pageText + '\n';
const styleInPage = '\n' + styleText + '\n';
const csp = [
  "default-src 'none'",
  `script-src ${hash(scriptInPage)} 'wasm-unsafe-eval'`,
  'worker-src blob:',
  `style-src ${hash(styleInPage)}`,
  "connect-src 'none'",
  "img-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const parts = {CSP: csp, STYLE: styleText, VERSION: version, EXAMPLES: examplesText, WORKER: workerText, PAGE: pageText};
const html = read(template).replace(/@([A-Z]+)@/g, (all, key) => {
  if (!(key in parts)) throw new Error(`${template}: no part named ${key}`);
  return parts[key];
});
fs.writeFileSync(out + '.tmp', html);
fs.renameSync(out + '.tmp', out);
