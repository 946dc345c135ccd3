<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DataInstall</name>
    <message>
        <source>Unable to create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>No data files in %1</source>
        <translation>Keine Datendateien in %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unable to open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Encoder</name>
    <message>
        <source>Error, no data to bar code</source>
        <translation>Fehler: keine Daten für einen Strichcode</translation>
    </message>
    <message>
        <source>Error, ITF-14 bar codes are 13 digits plus a checksum</source>
        <translation>Fehler: ITF-14-Strichcodes haben 13 Ziffern und eine Prüfziffer</translation>
    </message>
    <message>
        <source>Error, you must have an even number of digits</source>
        <translation>Fehler: Die Anzahl der Ziffern muss gerade sein</translation>
    </message>
    <message>
        <source>Error, you must have an odd number of digits with a checksum</source>
        <translation>Fehler: Mit Prüfziffer muss die Anzahl der Ziffern ungerade sein</translation>
    </message>
    <message>
        <source>Error, the checksum you entered is incorrect</source>
        <translation>Fehler: Die eingegebene Prüfziffer ist falsch</translation>
    </message>
    <message>
        <source>Error, a GTIN has 8, 12, 13 or 14 digits</source>
        <translation>Fehler: Eine GTIN hat 8, 12, 13 oder 14 Ziffern</translation>
    </message>
    <message>
        <source>Error, the indicator goes with a GTIN-13, GTIN-12 or GTIN-8</source>
        <translation>Fehler: Der Indikator gehört zu einer GTIN-13, GTIN-12 oder GTIN-8</translation>
    </message>
    <message>
        <source>Error, a GTIN has only digits</source>
        <translation>Fehler: Eine GTIN hat nur Ziffern</translation>
    </message>
    <message>
        <source>Error, a GTIN has only digits: &quot;%1&quot; at place %2</source>
        <translation>Fehler: Eine GTIN hat nur Ziffern: „%1“ an Stelle %2</translation>
    </message>
</context>
<context>
    <name>FontInstallOffer</name>
    <message>
        <source>Unable to install the bar code fonts in %1:
%2</source>
        <translation>Die Strichcode-Schriften können nicht in %1 installiert werden:
%2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no font files in %1</source>
        <translation>keine Schriftdateien in %1</translation>
    </message>
    <message>
        <source>fc-cache could not update the font list</source>
        <translation>fc-cache konnte die Schriftenliste nicht aktualisieren</translation>
    </message>
    <message>
        <source>Bar Code Fonts</source>
        <translation>Strichcode-Schriften</translation>
    </message>
    <message>
        <source>The bar code fonts are not installed for your other programs: a word
processor shows the bar code as letters. Install them for you now?</source>
        <translation>Die Strichcode-Schriften sind für Ihre anderen Programme nicht installiert:
Eine Textverarbeitung zeigt den Strichcode als Buchstaben. Jetzt für Sie installieren?</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>No web browser or PDF viewer on this desktop opens the help. The manual is the file %1: open it with a PDF viewer or print it.</source>
        <translation>Kein Webbrowser und kein PDF-Betrachter auf diesem Desktop öffnet die Hilfe. Das Handbuch ist die Datei %1: Öffnen Sie sie mit einem PDF-Betrachter, oder drucken Sie sie aus.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>SamplePrint</name>
    <message>
        <source>The sample page could not be printed on %1.</source>
        <translation>Die Musterseite konnte auf %1 nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The bar code is too long for the page at every sample size.</source>
        <translation>Der Barcode ist in jeder Mustergröße zu lang für die Seite.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TConvert2</name>
    <message>
        <source>Windows BMP file (*.bmp)</source>
        <translation>Windows-BMP-Datei (*.bmp)</translation>
    </message>
    <message>
        <source>Windows GIF file (*.gif)</source>
        <translation>Windows-GIF-Datei (*.gif)</translation>
    </message>
    <message>
        <source>Windows JPG file (*.jpg)</source>
        <translation>Windows-JPG-Datei (*.jpg)</translation>
    </message>
    <message>
        <source>Windows PNG file (*.png)</source>
        <translation>Windows-PNG-Datei (*.png)</translation>
    </message>
    <message>
        <source>Convert to bmp, gif, jpg, or png</source>
        <translation>In BMP, GIF, JPG oder PNG umwandeln</translation>
    </message>
    <message>
        <source> Bitmap Resolution </source>
        <translation> Bildauflösung </translation>
    </message>
    <message>
        <source>Set the resolution of the graphic you are about to make</source>
        <translation>Legt die Auflösung der Grafik fest, die Sie erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save your bar code as a bmp, gif, or jpg file with the file name of your choice.</source>
        <translation>Speichert den Strichcode als BMP-, GIF- oder JPG-Datei unter einem Dateinamen Ihrer Wahl.</translation>
    </message>
    <message>
        <source>A bar code image at %1 points cannot be made.</source>
        <translation>Ein Strichcodebild mit %1 Punkt kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>SVG vector file (*.svg)</source>
        <translation>SVG-Vektordatei (*.svg)</translation>
    </message>
    <message>
        <source>PDF vector file (*.pdf)</source>
        <translation>PDF-Vektordatei (*.pdf)</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <translation>Strichbreiten&amp;reduktion:</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> Druckpunkte</translation>
    </message>
    <message>
        <source>Printer dots taken from every bar and given to the space after it, for ink that spreads</source>
        <translation>Druckpunkte, die jedem Strich genommen und der Lücke danach gegeben werden, für Tinte, die verläuft</translation>
    </message>
    <message>
        <source> dot</source>
        <translation> Druckpunkt</translation>
    </message>
    <message>
        <source>A bar width reduction of %1 dots leaves nothing of the narrow bar, which is %2 dots at %3 dpi.</source>
        <translation>Eine Strichbreitenreduktion um %1 Druckpunkte lässt vom schmalen Strich nichts übrig; er ist bei %3 dpi %2 Druckpunkte breit.</translation>
    </message>
    <message>
        <source>The point size in the main window is not a whole number above 0.</source>
        <translation>Die Schriftgröße im Hauptfenster ist keine ganze Zahl über 0.</translation>
    </message>
    <message>
        <source>Printed at %1 points and %2 dpi:
narrow %3 dots (%4 mm), wide %5 dots, wide:narrow %6</source>
        <translation>Gedruckt mit %1 Punkt bei %2 dpi:
schmal %3 Druckpunkte (%4 mm), breit %5 Druckpunkte, breit:schmal %6</translation>
    </message>
    <message>
        <source>bars 1 dot narrower and spaces 1 dot wider</source>
        <translation>Striche 1 Druckpunkt schmaler und Lücken 1 Druckpunkt breiter</translation>
    </message>
    <message>
        <source>bars %1 dots narrower and spaces %1 dots wider</source>
        <translation>Striche %1 Druckpunkte schmaler und Lücken %1 Druckpunkte breiter</translation>
    </message>
    <message>
        <source>No Interleaved 2 of 5 symbol found in the saved image.</source>
        <translation>Im gespeicherten Bild wurde kein Interleaved-2-of-5-Symbol gefunden.</translation>
    </message>
    <message>
        <source>Print-quality grade of this image: %1 (%2). An image&apos;s grade, not a certified verification of a print.</source>
        <translation>Druckqualitätsnote dieses Bildes: %1 (%2). Die Note eines Bildes, keine zertifizierte Prüfung eines Drucks.</translation>
    </message>
    <message>
        <source>Set to %1 dpi, for thermal label printers</source>
        <translation>Auf %1 dpi stellen, für Thermo-Etikettendrucker</translation>
    </message>
    <message>
        <source>Set to %1 dpi</source>
        <translation>Auf %1 dpi stellen</translation>
    </message>
    <message>
        <source>EPS vector file (*.eps)</source>
        <translation>EPS-Vektordatei (*.eps)</translation>
    </message>
    <message>
        <source>SVG, PDF and EPS keep the exact sizes at %1 points:
narrow %2 mm, wide:narrow %3</source>
        <translation>SVG, PDF und EPS behalten bei %1 Punkt die genauen Maße:
schmal %2 mm, breit:schmal %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Control the type, height, and width of your bar code</source>
        <translation>Art, Höhe und Breite des Strichcodes festlegen</translation>
    </message>
    <message>
        <source> Type of bar code </source>
        <translation> Strichcodeart </translation>
    </message>
    <message>
        <source>Which style of bar code font to use</source>
        <translation>Welche Strichcode-Schrift verwendet wird</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Plain bar codes</source>
        <translation>Strichcodes ohne Klarschrift</translation>
    </message>
    <message>
        <source>Human readable</source>
        <translation>Mit Klarschrift</translation>
    </message>
    <message>
        <source>Bar code with numbers shown below</source>
        <translation>Strichcode mit den Ziffern darunter</translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation>ITF-14</translation>
    </message>
    <message>
        <source>GTIN encoded ITF-14 product code</source>
        <translation>ITF-14-Artikelcode mit GTIN</translation>
    </message>
    <message>
        <source> Height </source>
        <translation> Höhe </translation>
    </message>
    <message>
        <source>Select the size of the bar code font</source>
        <translation>Größe der Strichcode-Schrift wählen</translation>
    </message>
    <message>
        <source>Shortest bars to width ratio</source>
        <translation>Kürzeste Balken im Verhältnis zur Breite</translation>
    </message>
    <message>
        <source>Short bar to width ratio</source>
        <translation>Kurze Balken im Verhältnis zur Breite</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Tall bar to width ratio</source>
        <translation>Hohe Balken im Verhältnis zur Breite</translation>
    </message>
    <message>
        <source>Tallest bars to width ratio</source>
        <translation>Höchste Balken im Verhältnis zur Breite</translation>
    </message>
    <message>
        <source> Width </source>
        <translation> Breite </translation>
    </message>
    <message>
        <source>Point size of the font copied to the clip board</source>
        <translation>Schriftgröße in Punkt für das Kopieren in die Zwischenablage</translation>
    </message>
    <message>
        <source>Tip of the day?</source>
        <translation>Tipp des Tages?</translation>
    </message>
    <message>
        <source>Display tip of the day on start up?</source>
        <translation>Beim Start den Tipp des Tages anzeigen?</translation>
    </message>
    <message>
        <source>Optional checksum?</source>
        <translation>Optionale Prüfziffer?</translation>
    </message>
    <message>
        <source>Add in the optional checksum value as the last character</source>
        <translation>Die optionale Prüfziffer als letztes Zeichen anfügen</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>Show the next Tip of the Day now</source>
        <translation>Den nächsten Tipp des Tages jetzt anzeigen</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Complete help manual</source>
        <translation>Vollständiges Hilfehandbuch</translation>
    </message>
    <message>
        <source>Enter the number to encode in strivo:</source>
        <translation>Nummer für den Strivo-Strichcode eingeben:</translation>
    </message>
    <message>
        <source>Type in the number to convert to a bar code here, the number must have an even number of digits</source>
        <translation>Geben Sie hier die Nummer ein, die zum Strichcode werden soll; sie muss eine gerade Anzahl Ziffern haben</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Create a bar code from the data you entered above</source>
        <translation>Aus den oben eingegebenen Daten einen Strichcode erstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy this data string to the clip board to paste in other programs</source>
        <translation>Diese Zeichenfolge in die Zwischenablage kopieren, um sie in anderen Programmen einzufügen</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>Et&amp;iketten</translation>
    </message>
    <message>
        <source>Print a sheet of bar code labels</source>
        <translation>Einen Bogen Strichcode-Etiketten drucken</translation>
    </message>
    <message>
        <source>&amp;Sample</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>Print a sample page of this bar code using several different point sizes</source>
        <translation>Eine Musterseite dieses Strichcodes in mehreren Schriftgrößen drucken</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Export your bar code in bmp, gif, or jpg formats</source>
        <translation>Den Strichcode als BMP-, GIF- oder JPG-Datei exportieren</translation>
    </message>
    <message>
        <source>This is the string to use with strivo fonts:</source>
        <translation>Diese Zeichenfolge mit den Strivo-Schriften verwenden:</translation>
    </message>
    <message>
        <source>Use this string with our bar code fonts to print a 2/5 interleaved bar code</source>
        <translation>In unseren Strichcode-Schriften gedruckt ergibt diese Zeichenfolge einen Interleaved-2/5-Strichcode</translation>
    </message>
    <message>
        <source>Sample bar code:</source>
        <translation>Strichcode-Muster:</translation>
    </message>
    <message>
        <source>This is what your bar code will look like</source>
        <translation>So wird Ihr Strichcode aussehen</translation>
    </message>
    <message>
        <source>Click here to visit the web site</source>
        <translation>Hier klicken, um unsere Website zu besuchen</translation>
    </message>
    <message>
        <source>The folder %1 is missing, please re-install this product.</source>
        <translation>Der Ordner %1 fehlt. Bitte installieren Sie das Produkt neu.</translation>
    </message>
    <message>
        <source>Bearer bars</source>
        <translation>Schutzbalken</translation>
    </message>
    <message>
        <source>Use bearer bars above and below bar code?</source>
        <translation>Schutzbalken über und unter dem Strichcode verwenden?</translation>
    </message>
    <message>
        <source>Closed box?</source>
        <translation>Geschlossener Rahmen?</translation>
    </message>
    <message>
        <source>Fully enclosed bearer box when checked</source>
        <translation>Wenn aktiviert, umschließt der Schutzrahmen den Strichcode ganz</translation>
    </message>
    <message>
        <source>Make a Strivo</source>
        <translation>Strivo-Strichcode erstellen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Bar code of %1 in the font %2 at %3 points</source>
        <translation>Strichcode von %1 in der Schrift %2 mit %3 Punkt</translation>
    </message>
    <message>
        <source>Please click &quot;Make&quot; before printing a sample</source>
        <translation>Bitte klicken Sie vor dem Drucken einer Musterseite auf „Erstellen“</translation>
    </message>
    <message>
        <source>Please click &quot;Make&quot; before exporting a bar code</source>
        <translation>Bitte klicken Sie vor dem Exportieren auf „Erstellen“</translation>
    </message>
    <message>
        <source>Please click &quot;Make&quot; before printing labels</source>
        <translation>Bitte klicken Sie vor dem Drucken von Etiketten auf „Erstellen“</translation>
    </message>
    <message>
        <source>Please click &quot;Make&quot; before copying to clip board</source>
        <translation>Bitte klicken Sie vor dem Kopieren in die Zwischenablage auf „Erstellen“</translation>
    </message>
    <message>
        <source>The point size of the bar code font: a larger size makes a wider bar code</source>
        <translation>Die Schriftgröße der Strichcode-Schrift in Punkt: Eine größere Schrift ergibt einen breiteren Strichcode</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Strivo Utility</source>
        <translation>Strivo-Dienstprogramm</translation>
    </message>
    <message>
        <source>Check for a newer version</source>
        <translation>Nach einer neueren Version suchen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Display the product manual</source>
        <translation>Das Produkthandbuch anzeigen</translation>
    </message>
    <message>
        <source>Return to the program</source>
        <translation>Zurück zum Programm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Telephone %1</source>
        <translation>Telefon %1</translation>
    </message>
    <message>
        <source>Fax %1</source>
        <translation>Fax %1</translation>
    </message>
    <message>
        <source>Copyright (c) %1 %2. All rights reserved.</source>
        <translation>Copyright (c) %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>The ITF-14 on these labels is set at %1 points: its narrow bar of
%2 mm is below GS1&apos;s minimum of %3 mm, and carton scanners
may not read it.</source>
        <translation>Der ITF-14 auf diesen Etiketten ist in %1 Punkt gesetzt: Sein schmaler Strich
mit %2 mm liegt unter dem GS1-Mindestmaß von %3 mm, und Kartonscanner
lesen ihn womöglich nicht.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Vorlage</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Label Printing</source>
        <translation>Etikettendruck</translation>
    </message>
    <message>
        <source>What size label do you want to print?</source>
        <translation>Welche Etikettengröße möchten Sie drucken?</translation>
    </message>
    <message>
        <source>Label Size </source>
        <translation>Etikettengröße </translation>
    </message>
    <message>
        <source>Labels / Sheet </source>
        <translation>Etiketten / Bogen </translation>
    </message>
    <message>
        <source>Label Number </source>
        <translation>Etikettennummer </translation>
    </message>
    <message>
        <source>Explain how to paste a bar code on to a label</source>
        <translation>Erklären, wie ein Strichcode in ein Etikett eingefügt wird</translation>
    </message>
    <message>
        <source>Pop up a window explaining how to paste your bar code into your word processor</source>
        <translation>Ein Fenster erklärt, wie Sie den Strichcode in Ihrer Textverarbeitung einfügen</translation>
    </message>
    <message>
        <source>Fill every label with this bar code</source>
        <translation>Jedes Etikett mit diesem Strichcode füllen</translation>
    </message>
    <message>
        <source>Open a copy of the template with the bar code already in every label</source>
        <translation>Eine Kopie der Vorlage öffnen, in der jedes Etikett schon den Strichcode enthält</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Don&apos;t open the label template- return back to the utility</source>
        <translation>Die Etikettenvorlage nicht öffnen – zurück zum Programm</translation>
    </message>
    <message>
        <source>&amp;Print Labels</source>
        <translation>Etiketten &amp;drucken</translation>
    </message>
    <message>
        <source>Open the selected label template in your word processor</source>
        <translation>Die gewählte Etikettenvorlage in Ihrer Textverarbeitung öffnen</translation>
    </message>
    <message>
        <source>You have not yet defined a custom template. Make your
own label template, name the file custom.rtf, and place
this file in the:
%1 folder.</source>
        <translation>Sie haben noch keine eigene Vorlage angelegt. Erstellen Sie
Ihre eigene Etikettenvorlage, nennen Sie die Datei custom.rtf
und legen Sie sie in diesen Ordner:
%1</translation>
    </message>
    <message>
        <source>The label template %1 is missing from the folder
%2
Please re-install this product.</source>
        <translation>Die Etikettenvorlage %1 fehlt im Ordner
%2
Bitte installieren Sie das Produkt neu.</translation>
    </message>
    <message>
        <source>To add your bar code to a label, place
the cursor in any label on the form,
then on the menu bar click on Edit, Paste
or just enter a Ctrl-V.</source>
        <translation>Um den Strichcode in ein Etikett einzufügen, setzen Sie
den Cursor in ein beliebiges Etikett der Vorlage und
wählen in der Menüleiste Bearbeiten, Einfügen
oder drücken einfach Strg+V.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>label width x height in inches</comment>
        <translation>%1 x %2 in</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Updates are available at a 50% discount</source>
        <translation>Updates erhalten Sie mit 50 % Rabatt,</translation>
    </message>
    <message>
        <source>and include one year of maintenance.</source>
        <translation>ein Jahr Wartung ist inbegriffen.</translation>
    </message>
    <message>
        <source>Would you like to visit our web site for</source>
        <translation>Möchten Sie auf unserer Website mehr</translation>
    </message>
    <message>
        <source>more information on purchasing this</source>
        <translation>über den Kauf dieses Updates</translation>
    </message>
    <message>
        <source>update?</source>
        <translation>erfahren?</translation>
    </message>
    <message>
        <source>&amp;Stop Showing This Message</source>
        <translation>Diese Meldung nicht mehr an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Update!</source>
        <translation>Update!</translation>
    </message>
</context>
<context>
    <name>TTip</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>A helpfull hint goes here.</source>
        <translation>Hier steht ein hilfreicher Hinweis.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Show the next tip</source>
        <translation>Den nächsten Tipp anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Return back to the program</source>
        <translation>Zurück zum Programm</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon …</translation>
    </message>
</context>
<context>
    <name>TWarningBox</name>
    <message>
        <source>Clip Board Warning</source>
        <translation>Hinweis zur Zwischenablage</translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Hinweis!</translation>
    </message>
    <message>
        <source>We copy both the bar code font and data to the</source>
        <translation>Wir kopieren Schrift und Daten des Strichcodes in die</translation>
    </message>
    <message>
        <source>clip board, but not all Windows applications</source>
        <translation>Zwischenablage, doch nicht jedes Programm kann</translation>
    </message>
    <message>
        <source>support pasting font information. Once you paste</source>
        <translation>Schriftinformationen einfügen. Sehen Sie nach dem</translation>
    </message>
    <message>
        <source>this bar code into your application, if you do not</source>
        <translation>Einfügen in Ihr Programm keinen Strichcode, sondern</translation>
    </message>
    <message>
        <source>see a bar code (you only see the data) you will</source>
        <translation>nur die Daten, dann markieren Sie die Daten des</translation>
    </message>
    <message>
        <source>need to highlight the bar code data and then</source>
        <translation>Strichcodes und weisen ihnen anschließend eine</translation>
    </message>
    <message>
        <source>select one of our strivo fonts for it.</source>
        <translation>unserer Strivo-Schriften zu.</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning box again</source>
        <translation>Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TipsSection</name>
    <message>
        <source>The Tip-of-the-Day file could not be found! Please re-install this product.</source>
        <translation>Die Datei mit den Tipps des Tages wurde nicht gefunden! Bitte installieren Sie das Produkt neu.</translation>
    </message>
    <message>
        <source>The Tip-of-the-Day file is bad! Please re-install this product.</source>
        <translation>Die Datei mit den Tipps des Tages ist beschädigt! Bitte installieren Sie das Produkt neu.</translation>
    </message>
    <message>
        <source>Tip %1 of %2</source>
        <translation>Tipp %1 von %2</translation>
    </message>
</context>
<context>
    <name>WriteError</name>
    <message>
        <source>&quot;%1&quot; has characters that its Windows-1252 encoding cannot hold</source>
        <translation>„%1“ enthält Zeichen, die die Windows-1252-Kodierung der Datei nicht darstellen kann</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the barcode font could not be read</source>
        <translation>die Strichcode-Schrift konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the image is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>the image could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the PDF could not be completed</source>
        <translation>das PDF konnte nicht fertiggestellt werden</translation>
    </message>
    <message>
        <source>the PDF could not take another page</source>
        <translation>das PDF konnte keine weitere Seite aufnehmen</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the PDF is incomplete</source>
        <translation>das PDF ist unvollständig</translation>
    </message>
</context>
<context>
    <name>strivo-setup</name>
    <message>
        <source>the Documents folder cannot be determined</source>
        <translation>der Dokumentenordner kann nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Strivo&apos;s data folder is %1</source>
        <translation>Der Datenordner von Strivo ist %1</translation>
    </message>
</context>
</TS>
