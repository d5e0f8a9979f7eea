// SPDX-License-Identifier: MIT
// Writes the module's bytes as one JavaScript string for the page: node octets_module.js MODULE.wasm SORTIE.js
// Byte b is the character b + 32 (b + 512 where that would be '"', '\', '<',
// DEL or a C1 control), so that a script holds it as is and every byte keeps
// one spelling: gzip finds the module's repeats as in the module itself,
// which base64 (6 bits a character, three alignments) hides. About a fifth
// of the page's gzipped weight.
'use strict';
const fs = require('fs');

const [entree, sortie] = process.argv.slice(2);
const octets = fs.readFileSync(entree);
const codes = new Array(octets.length);
for (let i = 0; i < octets.length; ++i) {
  const c = octets[i] + 0x20;
  codes[i] = c === 0x22 || c === 0x5c || c === 0x3c || (c >= 0x7f && c <= 0x9f) ? octets[i] + 0x200 : c;
}
let texte = '';
for (let i = 0; i < codes.length; i += 0x8000) texte += String.fromCharCode(...codes.slice(i, i + 0x8000));
fs.writeFileSync(sortie + '.tmp', '// The module\'s bytes (web/octets_module.js).\nconst kOctetsModule = "' + texte + '";\n', 'utf8');
fs.renameSync(sortie + '.tmp', sortie);
