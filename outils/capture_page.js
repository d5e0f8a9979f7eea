// SPDX-License-Identifier: MIT
// The README's picture of the page: node outils/capture_page.js PAGE.html SORTIE.png
// (headless Chromium in English, an eroded landscape, the page's designed size).
'use strict';
const path = require('path');
const { Lancer, Ouvrir } = require('../tests/web/navigateur');

(async () => {
  const [pageHtml, sortie] = process.argv.slice(2);
  if (!pageHtml || !sortie) throw new Error('usage : node outils/capture_page.js PAGE.html SORTIE.png');
  process.env.CHROMIUM_OPTIONS = `${process.env.CHROMIUM_OPTIONS || ''} --lang=en-US`;
  const navigateur = await Lancer();
  try {
    const page = await navigateur.newPage();
    await page.setViewport({ width: 1060, height: 860 });
    await page.goto('file://' + path.resolve(pageHtml));
    const etat = await Ouvrir(page, '#numero=42&iterations=8&erosion=100&azimut=60&elevation=25');
    if (etat !== 'fini') throw new Error(`the page did not draw (${etat})`);
    await page.screenshot({ path: sortie });
  } finally {
    await navigateur.close();
  }
})().catch((e) => {
  console.error(`capture_page: ${e.message}`);
  process.exit(1);
});
