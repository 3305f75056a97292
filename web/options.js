// The console tool's options that the page gives a run: one table, read by the page's API when it
// takes a caller's options and by the worker when it hands them to the engine.
// Takes nothing from the other files; api.js and run.js use dpcheckOptionsOf and dpcheckOptionText.
'use strict';

// Each option as the page's callers name it (key) and as the engine names it (name, the tool's
// long option; see the engine's table of options); values, for an option that takes one, the
// values it takes, the first the default.
const DPCHECK_OPTIONS = [
  {key: 'explain', name: 'explain'},
  {key: 'lossless', name: 'lossless'},
  {key: 'normalForms', name: 'normal-forms'},
  {key: 'json', name: 'json'},
  {key: 'notation', name: 'notation', values: ['dpcheck', 'textbook']},
  // A decomposition made, written as the report is, and checked: '' for none.
  {key: 'decompose', name: 'decompose', values: ['', '3nf', 'bcnf']},
  // The row of `dpcheck --batch` for the one input.
  {key: 'row', name: 'batch'},
  // The document kept is what the page draws, in place of --json's.
  {key: 'page', name: 'page'},
  // A dependency to prove, as the textbook notation writes it: '' for none.
  {key: 'prove', name: 'prove', text: true},
];

// Returns the options of keys that options asks for, each as the table takes it: a flag true or
// false, a value one of its values (the default for any other).
function dpcheckOptionsOf(options, keys) {
  const taken = {};
  for (const o of DPCHECK_OPTIONS) {
    if (!keys.includes(o.key)) continue;
    const given = options ? options[o.key] : undefined;
    taken[o.key] = o.text ? (typeof given === 'string' ? given : '') : o.values ? (o.values.includes(given) ? given : o.values[0]) : !!given;
  }
  return taken;
}

// Returns options as the engine's entry takes them: a line for each one given, "NAME" for a
// flag, "NAME=VALUE" for a value other than the default or a text. A text holds no line break,
// which would end its line: one that does is refused, as is a NUL.
function dpcheckOptionText(options) {
  let text = '';
  for (const o of DPCHECK_OPTIONS) {
    const given = options ? options[o.key] : undefined;
    if (o.text) {
      if (typeof given !== 'string' || given === '') continue;
      if (/[\r\n\0]/.test(given)) throw Object.assign(new TypeError(`dpcheck.run: option ${o.key} cannot hold a line break or a NUL`), {refused: true});
      text += `${o.name}=${given}\n`;
    } else if (o.values ? o.values.includes(given) && given !== o.values[0] : given) {
      text += o.values ? `${o.name}=${given}\n` : `${o.name}\n`;
    }
  }
  return text;
}

if (typeof module !== 'undefined' && module.exports) module.exports = {DPCHECK_OPTIONS, dpcheckOptionsOf, dpcheckOptionText};
