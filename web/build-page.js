// Puts the page together: the template with its style, its scripts and the examples inlined,
// and a Content Security Policy that lets it load nothing from anywhere.
// node build-page.js OUT TEMPLATE STYLE VERSION ENGINE RUN WORKER SCRIPT... -- EXAMPLE...
// The worker is the engine, run.js and worker.js in one script; the page's scripts (api.js,
// view.js, form.js) share one scope, in the order given.
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const args = process.argv.slice(2);
const [out, template, style, version, engine, run, worker, ...rest] = args;
const scripts = rest.slice(0, rest.indexOf('--'));
const examples = rest.slice(rest.indexOf('--') + 1);
const read = file => fs.readFileSync(file, 'utf8');

// A script's text ends at the first "</script" in it, and "<!--" changes how it is read.
function inline(text, file) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${file} cannot be put in the page: it holds </script or <!--`);
  return text;
}

const pageText = inline("'use strict';\n(() => {\n" + scripts.map(read).join('\n') + '})();', scripts.join(', '));
const workerText = inline(read(engine) + '\n' + read(run) + '\n' + read(worker), worker);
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
