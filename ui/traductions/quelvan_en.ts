<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Arguments</name>
    <message>
        <source>quelvan : option inconnue « %1 » (--help pour l&apos;aide)</source>
        <translation>quelvan: unknown option “%1” (--help for help)</translation>
    </message>
    <message>
        <source>Usage : quelvan [FICHIER.png]
Construit un quelvan et le dessine dans une fenêtre ; FICHIER.png, une image
ou des altitudes enregistrées par quelvan ou quelvan-render, est rouvert.

  --help     afficher cette aide
  --version  afficher la version
  --         la suite est un nom de fichier

man quelvan décrit les commandes de la fenêtre.
</source>
        <translation>Usage: quelvan [FILE.png]
Builds a landscape and draws it in a window; FILE.png, a picture or heights
saved by quelvan or quelvan-render, is opened again.

  --help     show this help
  --version  show the version
  --         what follows is a file name

man quelvan describes the window&apos;s commands.
</translation>
    </message>
    <message>
        <source>Un seul fichier à la fois : quelvan [FICHIER.png]</source>
        <translation>One file at a time: quelvan [FILE.png]</translation>
    </message>
</context>
<context>
    <name>Bulles</name>
    <message>
        <source>tout nombre entier</source>
        <translation>any whole number</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>%1 — %2, %3 au départ</source>
        <translation>%1 — %2, %3 at first</translation>
    </message>
    <message>
        <source>Le numéro du quelvan : chaque nombre donne son paysage</source>
        <translation>The landscape&apos;s number: each number gives its own landscape</translation>
    </message>
    <message>
        <source>Définition du quelvan : 2^n + 1 points de côté</source>
        <translation>The landscape&apos;s definition: 2^n + 1 points a side</translation>
    </message>
    <message>
        <source>Taux de diminution de la différence d&apos;altitude</source>
        <translation>Rate at which the height difference decreases</translation>
    </message>
    <message>
        <source>Direction du regard, en degrés</source>
        <translation>Direction of the view, in degrees</translation>
    </message>
    <message>
        <source>Hauteur du regard au-dessus de l&apos;horizon, en degrés</source>
        <translation>Height of the view above the horizon, in degrees</translation>
    </message>
    <message>
        <source>Grossissement de l&apos;image, un nombre réel strictement positif ; automatique : 240 / 2^itérations × 1,5</source>
        <translation>The picture&apos;s zoom, a real number above 0; automatic: 240 / 2^iterations × 1.5</translation>
    </message>
    <message>
        <source>Altitude de la mer</source>
        <translation>Height of the sea</translation>
    </message>
    <message>
        <source>Taille des mailles du réseau — de 1 au nombre d&apos;itérations du quelvan, ce nombre au départ</source>
        <translation>Size of the mesh&apos;s cells — from 1 to the landscape&apos;s iteration count, that count at first</translation>
    </message>
    <message>
        <source>Direction d&apos;où vient la lumière, en degrés</source>
        <translation>Direction the light comes from, in degrees</translation>
    </message>
    <message>
        <source>Hauteur de la lumière au-dessus de l&apos;horizon, en degrés</source>
        <translation>Height of the light above the horizon, in degrees</translation>
    </message>
</context>
<context>
    <name>Etat</name>
    <message>
        <source>carte</source>
        <translation>map</translation>
    </message>
    <message>
        <source>triangles</source>
        <translation>triangles</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>lignes</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>automatique</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Quelvan 3D — n° %1 · %2 itérations · altitude %3 · grossissement %4 · %5</source>
        <translation>Quelvan 3D — no. %1 · %2 iterations · altitude %3 · zoom %4 · %5</translation>
    </message>
    <message>
        <source> · interrompu</source>
        <translation> · interrupted</translation>
    </message>
</context>
<context>
    <name>Quelvan</name>
    <message>
        <source>Quelvan</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>&amp;Quelvan n° :</source>
        <translation>&amp;Landscape no.:</translation>
    </message>
    <message>
        <source>Nombre d&apos;&amp;itérations :</source>
        <translation>Number of &amp;iterations:</translation>
    </message>
    <message>
        <source>&amp;Altitude maximale</source>
        <translation>Maximum &amp;altitude</translation>
    </message>
    <message>
        <source>Définition du quelvan</source>
        <translation>Definition of the landscape</translation>
    </message>
    <message>
        <source>Taux de diminution de la différence d&apos;altitude</source>
        <translation>Rate at which the height difference decreases</translation>
    </message>
    <message>
        <source>Reconstruire</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Paramètres de la vue</source>
        <translation>View settings</translation>
    </message>
    <message>
        <source>Angle de vue</source>
        <translation>View angle</translation>
    </message>
    <message>
        <source>&amp;Azimut [°]:</source>
        <translation>&amp;Azimuth [°]:</translation>
    </message>
    <message>
        <source>&amp;Elévation [°]:</source>
        <translation>&amp;Elevation [°]:</translation>
    </message>
    <message>
        <source>A&amp;utomatique</source>
        <translation>A&amp;utomatic</translation>
    </message>
    <message>
        <source>&amp;Grossissement :</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>&amp;Niveau de la mer :</source>
        <translation>Sea &amp;level:</translation>
    </message>
    <message>
        <source>&amp;Mer</source>
        <translation>&amp;Sea</translation>
    </message>
    <message>
        <source>&amp;Régularité :</source>
        <translation>&amp;Regularity:</translation>
    </message>
    <message>
        <source>Taille des mailles du réseau</source>
        <translation>Size of the mesh&apos;s cells</translation>
    </message>
    <message>
        <source>Lumière</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>A&amp;zimut [°]:</source>
        <translation>Azimut&amp;h [°]:</translation>
    </message>
    <message>
        <source>E&amp;lévation [°]:</source>
        <translation>Ele&amp;vation [°]:</translation>
    </message>
    <message>
        <source>Au&amp;tomatique</source>
        <translation>Au&amp;tomatic</translation>
    </message>
    <message>
        <source>Mode de représentation</source>
        <translation>Drawing mode</translation>
    </message>
    <message>
        <source>Automati&amp;que</source>
        <translation>Automat&amp;ic</translation>
    </message>
    <message>
        <source>Le programme choisit la meilleur représentation</source>
        <translation>The program chooses the best drawing</translation>
    </message>
    <message>
        <source>Trian&amp;gles</source>
        <translation>Trian&amp;gles</translation>
    </message>
    <message>
        <source>Lent : à utiliser à basse régularité.</source>
        <translation>Slow: for a low regularity.</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>Rapide : à utiliser à hautre régularité (&gt;7)</source>
        <translation>Fast: for a high regularity (&gt;7)</translation>
    </message>
    <message>
        <source>&amp;Lignes</source>
        <translation>Li&amp;nes</translation>
    </message>
    <message>
        <source>Très rapide : mode &quot;brouillon&quot;</source>
        <translation>Very fast: &quot;draft&quot; mode</translation>
    </message>
    <message>
        <source>Redessiner</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>&amp;Build</translation>
    </message>
    <message>
        <source>&amp;Paramètres</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>Changer les paramètres de construction</source>
        <translation>Change the landscape&apos;s values</translation>
    </message>
    <message>
        <source>&amp;Ouvrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Reprendre le quelvan et la vue d&apos;une image ou d&apos;altitudes enregistrées</source>
        <translation>Take the landscape and the view back from a saved picture or heights</translation>
    </message>
    <message>
        <source>&amp;Feuilleter…</source>
        <translation>Bro&amp;wse…</translation>
    </message>
    <message>
        <source>Parcourir les quelvans voisins en vignettes</source>
        <translation>Browse the neighbouring landscapes as thumbnails</translation>
    </message>
    <message>
        <source>E&amp;xporter les altitudes…</source>
        <translation>E&amp;xport heights…</translation>
    </message>
    <message>
        <source>Écrire les altitudes dans un fichier</source>
        <translation>Write the heights to a file</translation>
    </message>
    <message>
        <source>&amp;Interrompre</source>
        <translation>&amp;Interrupt</translation>
    </message>
    <message>
        <source>Interrompre le dessin en cours d&apos;affichage</source>
        <translation>Interrupt the drawing on show</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Quitter le programme</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Mode &amp;Quelvan</source>
        <translation>&amp;Perspective mode</translation>
    </message>
    <message>
        <source>Affichage en perspective cavalière avec effets d&apos;ombre</source>
        <translation>Shaded perspective view</translation>
    </message>
    <message>
        <source>Mode &amp;Carte</source>
        <translation>&amp;Map mode</translation>
    </message>
    <message>
        <source>Affichage en format carte topographique avec courbes de niveau</source>
        <translation>Topographic map with contour levels</translation>
    </message>
    <message>
        <source>&amp;Rafraîchir</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Redessiner l&apos;image</source>
        <translation>Draw the picture again</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Revenir à la vue d&apos;avant le dernier changement</source>
        <translation>Go back to the view before the last change</translation>
    </message>
    <message>
        <source>Ré&amp;tablir</source>
        <translation>Re&amp;do</translation>
    </message>
    <message>
        <source>Refaire le changement de vue annulé</source>
        <translation>Make the undone change of view again</translation>
    </message>
    <message>
        <source>Para&amp;mètres</source>
        <translation>View &amp;settings…</translation>
    </message>
    <message>
        <source>Modifier les paramètres de dessin</source>
        <translation>Change the drawing&apos;s values</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image…</source>
        <translation>S&amp;ave picture…</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image affichée en PNG</source>
        <translation>Save the picture on show as PNG</translation>
    </message>
    <message>
        <source>Érosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Pas d&apos;&amp;érosion :</source>
        <translation>&amp;Erosion steps:</translation>
    </message>
    <message>
        <source>&amp;Pluie (millièmes par pas) :</source>
        <translation>&amp;Rain (thousandths a step):</translation>
    </message>
    <message>
        <source>&amp;Talus des éboulis :</source>
        <translation>&amp;Scree slope:</translation>
    </message>
    <message>
        <source>Pas de pluie et d&apos;éboulis après la construction ; 0 : aucun</source>
        <translation>Steps of rain and screes after the construction; 0: none</translation>
    </message>
    <message>
        <source>Plus forte différence d&apos;altitude entre voisins où les éboulis tiennent</source>
        <translation>Largest height difference between neighbours where screes hold</translation>
    </message>
    <message>
        <source>É&amp;rosion…</source>
        <translation>E&amp;rosion…</translation>
    </message>
    <message>
        <source>Éroder chaque quelvan construit par la pluie et les éboulis</source>
        <translation>Erode every landscape built, by rain and screes</translation>
    </message>
</context>
<context>
    <name>TFFeuilleter</name>
    <message>
        <source>Feuilleter les quelvans</source>
        <translation>Browse the landscapes</translation>
    </message>
</context>
<context>
    <name>TFprinc</name>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Manuel</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Lire le manuel du programme</source>
        <translation>Read the program&apos;s manual</translation>
    </message>
    <message>
        <source>À &amp;propos de Quelvan 3D…</source>
        <translation>&amp;About Quelvan 3D…</translation>
    </message>
    <message>
        <source>La version, la licence et les deux commandes du programme</source>
        <translation>The version, the licence and the program&apos;s two commands</translation>
    </message>
    <message>
        <source>À propos de Quelvan 3D</source>
        <translation>About Quelvan 3D</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quelvan 3D&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un paysage fractal qui pousse de trois nombres, dessiné en perspective ou en carte.&lt;/p&gt;&lt;p&gt;Deux commandes : &lt;code&gt;quelvan&lt;/code&gt;, cette fenêtre, et &lt;code&gt;quelvan-render&lt;/code&gt;, le même dessin sans fenêtre (&lt;code&gt;quelvan-render --help&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Licence MIT.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quelvan 3D&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A fractal landscape grown from three numbers, drawn in perspective or as a map.&lt;/p&gt;&lt;p&gt;Two commands: &lt;code&gt;quelvan&lt;/code&gt;, this window, and &lt;code&gt;quelvan-render&lt;/code&gt;, the same drawing without a window (&lt;code&gt;quelvan-render --help&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;MIT licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Manuel</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>La page de manuel n&apos;est pas installée : « man -l docs/quelvan.1 » la lit depuis les sources.</source>
        <translation>The manual page is not installed: “man -l docs/quelvan.1” reads it from the sources.</translation>
    </message>
    <message>
        <source>Manuel de quelvan</source>
        <translation>quelvan&apos;s manual</translation>
    </message>
    <message>
        <source>&amp;Effacer la liste</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>PNG 16 bits (*.png)</source>
        <translation>16-bit PNG (*.png)</translation>
    </message>
    <message>
        <source>PGM 16 bits (*.pgm)</source>
        <translation>16-bit PGM (*.pgm)</translation>
    </message>
    <message>
        <source>Brut 16 bits (*.r16)</source>
        <translation>16-bit raw (*.r16)</translation>
    </message>
    <message>
        <source>Texte (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Maillage Wavefront (*.obj)</source>
        <translation>Wavefront mesh (*.obj)</translation>
    </message>
    <message>
        <source>Maillage STL (*.stl)</source>
        <translation>STL mesh (*.stl)</translation>
    </message>
    <message>
        <source>Exporter les altitudes</source>
        <translation>Export the heights</translation>
    </message>
    <message>
        <source>&amp;Taille de la grille :</source>
        <translation>Grid &amp;size:</translation>
    </message>
    <message>
        <source>Couleurs de la carte PNG (*.png)</source>
        <translation>Map colours PNG (*.png)</translation>
    </message>
    <message>
        <source>Normales PNG (*.png)</source>
        <translation>Normal map PNG (*.png)</translation>
    </message>
    <message>
        <source>Masques PNG (*.png)</source>
        <translation>Masks PNG (*.png)</translation>
    </message>
    <message>
        <source>&amp;Hauteur des maillages (pas par unité) :</source>
        <translation>Mesh &amp;height (steps per unit):</translation>
    </message>
    <message>
        <source>Hauteur des maillages « %1 » : un décimal de %2 à %3, 6 décimales au plus</source>
        <translation>Mesh height “%1”: a decimal from %2 to %3, at most 6 places</translation>
    </message>
    <message>
        <source>&amp;Images :</source>
        <translation>&amp;Frames:</translation>
    </message>
    <message>
        <source>1 (l&apos;image affichée)</source>
        <translation>1 (the picture on show)</translation>
    </message>
    <message>
        <source>12 (un tour, 30° entre elles)</source>
        <translation>12 (a turn, 30° apart)</translation>
    </message>
    <message>
        <source>36 (un tour, 10° entre elles)</source>
        <translation>36 (a turn, 10° apart)</translation>
    </message>
    <message>
        <source>72 (un tour, 5° entre elles)</source>
        <translation>72 (a turn, 5° apart)</translation>
    </message>
    <message>
        <source>Le tour demande une image dessinée par Quelvan 3D</source>
        <translation>A turntable needs a picture drawn by Quelvan 3D</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Images et altitudes de Quelvan 3D (*.png)</source>
        <translation>Quelvan 3D pictures and heights (*.png)</translation>
    </message>
    <message>
        <source>&amp;Quelvan</source>
        <translation>&amp;Quelvan</translation>
    </message>
    <message>
        <source>Construire le quelvan et le dessiner</source>
        <translation>Build the landscape and draw it</translation>
    </message>
    <message>
        <source>Rouvrir une image ou des altitudes enregistrées dernièrement</source>
        <translation>Open a picture or heights saved lately</translation>
    </message>
    <message>
        <source>&amp;Vue</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Fichiers récen&amp;ts</source>
        <translation>Recen&amp;t files</translation>
    </message>
</context>
</TS>
