<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CarryWords</name>
    <message>
        <source>%1 %2</source>
        <comment>a statistic and its numbers: HP 211 / 197</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a caption and its value: No Ailments checked</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the clipboard holds no member copied by Quiltmere</source>
        <translation>die Zwischenablage enthält keinen von Quiltmere kopierten Charakter</translation>
    </message>
    <message>
        <source>the clipboard holds no inventory copied by Quiltmere</source>
        <translation>die Zwischenablage enthält kein von Quiltmere kopiertes Inventar</translation>
    </message>
    <message>
        <source>the clipboard holds an inventory, not a member</source>
        <translation>die Zwischenablage enthält ein Inventar, keinen Charakter</translation>
    </message>
    <message>
        <source>the clipboard holds a member, not an inventory</source>
        <translation>die Zwischenablage enthält einen Charakter, kein Inventar</translation>
    </message>
    <message>
        <source>the member on the clipboard is cut off before its end line</source>
        <translation>der Charakter in der Zwischenablage bricht vor seiner Schlusszeile ab</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is cut off before its end line</source>
        <translation>das Inventar in der Zwischenablage bricht vor seiner Schlusszeile ab</translation>
    </message>
    <message>
        <source>the member on the clipboard begins after its first line, &quot;Quiltmere member&quot;</source>
        <translation>der Charakter in der Zwischenablage beginnt erst nach seiner ersten Zeile, „Quiltmere member“</translation>
    </message>
    <message>
        <source>the inventory on the clipboard begins after its first line, &quot;Quiltmere inventory&quot;</source>
        <translation>das Inventar in der Zwischenablage beginnt erst nach seiner ersten Zeile, „Quiltmere inventory“</translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n members; copy only the one to paste</source>
        <translation>
            <numerusform>die Zwischenablage enthält %n Charakter; kopieren Sie nur den einzufügenden</numerusform>
            <numerusform>die Zwischenablage enthält %n Charaktere; kopieren Sie nur den einzufügenden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n inventories; copy only the one to paste</source>
        <translation>
            <numerusform>die Zwischenablage enthält %n Inventar; kopieren Sie nur das einzufügende</numerusform>
            <numerusform>die Zwischenablage enthält %n Inventare; kopieren Sie nur das einzufügende</numerusform>
        </translation>
    </message>
    <message>
        <source>the member on the clipboard is not in the form Quiltmere copies</source>
        <translation>der Charakter in der Zwischenablage hat nicht die Form, in der Quiltmere kopiert</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is not in the form Quiltmere copies</source>
        <translation>das Inventar in der Zwischenablage hat nicht die Form, in der Quiltmere kopiert</translation>
    </message>
    <message numerus="yes">
        <source>the member on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>der Charakter in der Zwischenablage hat %n Byte, nicht %1</numerusform>
            <numerusform>der Charakter in der Zwischenablage hat %n Bytes, nicht %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the inventory on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>das Inventar in der Zwischenablage hat %n Byte, nicht %1</numerusform>
            <numerusform>das Inventar in der Zwischenablage hat %n Bytes, nicht %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the bytes of the member on the clipboard do not match their check, so some changed on the way</source>
        <translation>die Bytes des Charakters in der Zwischenablage passen nicht zu ihrer Prüfsumme, einige haben sich also unterwegs geändert</translation>
    </message>
    <message>
        <source>the bytes of the inventory on the clipboard do not match their check, so some changed on the way</source>
        <translation>die Bytes des Inventars in der Zwischenablage passen nicht zu ihrer Prüfsumme, einige haben sich also unterwegs geändert</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Es wurde nichts eingefügt: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (the bytes: %2)</source>
        <translation>„%1“ (die Bytes: %2)</translation>
    </message>
    <message>
        <source>The member was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>Der Charakter wurde so eingefügt, wie seine Bytes ihn enthalten, aber die Wörter daneben sagten etwas anderes: %1.</translation>
    </message>
    <message>
        <source>The inventory was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>Das Inventar wurde so eingefügt, wie seine Bytes es enthalten, aber die Wörter daneben sagten etwas anderes: %1.</translation>
    </message>
</context>
<context>
    <name>ChoiceWords</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>In the Window</source>
        <translation>Im Fenster</translation>
    </message>
    <message>
        <source>Before (Changed in Both)</source>
        <translation>Vorher (in beiden geändert)</translation>
    </message>
    <message>
        <source>Differences: %1</source>
        <translation>Unterschiede: %1</translation>
    </message>
    <message>
        <source>A checked value takes the file&apos;s value; an unchecked one keeps the window&apos;s. To begin with, the values changed only in the file are checked. Apply takes the choices in as one step.</source>
        <translation>Ein angehakter Wert übernimmt den Wert der Datei, ein nicht angehakter behält den des Fensters. Zu Beginn sind die Werte angehakt, die sich nur in der Datei geändert haben. Übernehmen führt die Auswahl in einem Schritt aus.</translation>
    </message>
    <message>
        <source>Changes: %1</source>
        <translation>Änderungen: %1</translation>
    </message>
    <message>
        <source>Saving would overwrite the file&apos;s values with these. A checked value takes the file&apos;s value back; Apply does so as one step.</source>
        <translation>Beim Speichern würden diese Werte die Werte der Datei überschreiben. Ein angehakter Wert nimmt wieder den Wert der Datei an; Übernehmen tut dies in einem Schritt.</translation>
    </message>
    <message>
        <source>Save would change nothing in &quot;%1&quot;: the window holds what the file holds.</source>
        <translation>Speichern würde an „%1“ nichts ändern: Das Fenster enthält, was die Datei enthält.</translation>
    </message>
    <message>
        <source>Changed both in the file and in the window</source>
        <translation>Sowohl in der Datei als auch im Fenster geändert</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>A checked value takes the value of %1; an unchecked one keeps the window&apos;s. Apply takes the checked values in as one step, and Save writes them into %2.</source>
        <translation>Ein angehakter Wert übernimmt den Wert aus %1, ein nicht angehakter behält den des Fensters. Übernehmen führt die angehakten Werte in einem Schritt ein, und Speichern schreibt sie in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the same party, inventory and money as the window: there is nothing to take from it.</source>
        <translation>„%1“ enthält dieselbe Gruppe, dasselbe Inventar und dasselbe Geld wie das Fenster: Es gibt nichts daraus zu übernehmen.</translation>
    </message>
    <message>
        <source>&amp;Check Every Value of Chr #%1</source>
        <translation>Alle Werte von Charakter %1 &amp;anhaken</translation>
    </message>
    <message>
        <source>Un&amp;check Every Value of Chr #%1</source>
        <translation>Haken bei allen Werten von Charakter %1 &amp;entfernen</translation>
    </message>
    <message>
        <source>Check the Whole &amp;Inventory</source>
        <translation>Das ganze &amp;Inventar anhaken</translation>
    </message>
    <message>
        <source>Uncheck the Whole &amp;Inventory</source>
        <translation>Haken beim ganzen &amp;Inventar entfernen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>the party</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>der Gruppe</translation>
    </message>
    <message>
        <source>the inventory</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>des Inventars</translation>
    </message>
    <message>
        <source>the money</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>des Geldes</translation>
    </message>
    <message>
        <source>the file</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>der Datei</translation>
    </message>
    <message>
        <source>the system wrote nothing</source>
        <translation>das System hat nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>the file is too short to be a state file (%n byte(s); at least %1 are needed)</source>
        <translation>
            <numerusform>die Datei ist zu kurz für einen Speicherstand (%n Byte; mindestens %1 sind nötig)</numerusform>
            <numerusform>die Datei ist zu kurz für einen Speicherstand (%n Bytes; mindestens %1 sind nötig)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a state file</source>
        <translation>es ist ein Gerät, kein Speicherstand</translation>
    </message>
    <message>
        <source>it is a pipe, not a state file</source>
        <translation>es ist eine Pipe, kein Speicherstand</translation>
    </message>
    <message>
        <source>it is a socket, not a state file</source>
        <translation>es ist ein Socket, kein Speicherstand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file could not be opened for reading: %1</source>
        <translation>die Datei konnte nicht zum Lesen geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the file could not be opened for writing: %1</source>
        <translation>die Datei konnte nicht zum Schreiben geöffnet werden: %1</translation>
    </message>
    <message>
        <source>what the file is could not be found out: %1</source>
        <translation>die Art der Datei ließ sich nicht feststellen: %1</translation>
    </message>
    <message>
        <source>the party, inventory or money in the file changed on disk since it was loaded, so nothing was written</source>
        <translation>Gruppe, Inventar oder Geld in der Datei wurden seit dem Laden auf dem Datenträger geändert, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file could not be read before writing: %1</source>
        <translation>die Datei konnte vor dem Schreiben nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>das Schreiben %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>syncing the file to the disk failed: %1</source>
        <translation>das Synchronisieren der Datei mit dem Datenträger ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>reading the file back failed: %1</source>
        <translation>das erneute Lesen der Datei ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the file read back did not hold what was written</source>
        <translation>die erneut gelesene Datei enthielt nicht das Geschriebene</translation>
    </message>
    <message>
        <source>closing the file failed: %1</source>
        <translation>das Schließen der Datei ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>es wurde keine Datei gewählt</translation>
    </message>
    <message>
        <source>opening it again failed: %1</source>
        <translation>das erneute Öffnen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>eine andere Datei ist an ihre Stelle getreten</translation>
    </message>
    <message>
        <source>what the file is could not be found out again: %1</source>
        <translation>die Art der Datei ließ sich nicht erneut feststellen: %1</translation>
    </message>
    <message>
        <source>writing %1 back failed: %2</source>
        <translation>das Zurückschreiben %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>syncing it failed: %1</source>
        <translation>das Synchronisieren ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>closing it failed: %1</source>
        <translation>das Schließen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>not saved: the file was put back as it was after %1</source>
        <translation>nicht gespeichert: die Datei wurde in ihren vorigen Zustand zurückversetzt, denn %1</translation>
    </message>
    <message>
        <source>the file may be partly saved: %1, and putting it back failed too: %2</source>
        <translation>die Datei ist womöglich nur teilweise gespeichert: %1, und auch das Wiederherstellen ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;:
%2.</source>
        <translation>„%1“ konnte nicht geladen werden:
%2.</translation>
    </message>
    <message>
        <source>Could not reload &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>„%1“ konnte nicht neu geladen werden:
%2.

Ihre Änderungen sind weiterhin im Editor.</translation>
    </message>
    <message>
        <source>Could not merge &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>„%1“ konnte nicht zusammengeführt werden:
%2.

Ihre Änderungen sind weiterhin im Editor.</translation>
    </message>
    <message>
        <source>Could not compare with &quot;%1&quot;:
%2.

Nothing in the editor changed.</source>
        <translation>Vergleich mit „%1“ nicht möglich:
%2.

Im Editor hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;:
%2.

Your changes are still in the editor; save again once the cause is fixed.</source>
        <translation>„%1“ konnte nicht gespeichert werden:
%2.

Ihre Änderungen sind weiterhin im Editor; speichern Sie erneut, sobald die Ursache behoben ist.</translation>
    </message>
    <message>
        <source>Another file with the same values has taken its place.</source>
        <translation>Eine andere Datei mit denselben Werten ist an ihre Stelle getreten.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) differ:
%1</source>
        <translation>
            <numerusform>%n Wert weicht ab:
%1</numerusform>
            <numerusform>%n Werte weichen ab:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more (%1 lists them all)</source>
        <comment>%1: the message box&apos;s button</comment>
        <translation>
            <numerusform>und %n weiterer („%1“ listet alle auf)</numerusform>
            <numerusform>und %n weitere („%1“ listet alle auf)</numerusform>
        </translation>
    </message>
    <message>
        <source>The party, inventory or money in &quot;%1&quot; changed on disk since it was loaded, for example by the emulator saving into this slot.

%2

Save your edits over them, or cancel and keep your edits in the editor?</source>
        <translation>Gruppe, Inventar oder Geld in „%1“ wurden seit dem Laden auf dem Datenträger geändert, zum Beispiel weil der Emulator in diesen Speicherplatz gespeichert hat.

%2

Ihre Änderungen darüber speichern oder abbrechen und die Änderungen im Editor behalten?</translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation>Darüber &amp;speichern</translation>
    </message>
    <message>
        <source>%1: %2 in the file, %3 here</source>
        <translation>%1: %2 in der Datei, %3 hier</translation>
    </message>
    <message>
        <source>Nesticle States (*.st*)</source>
        <extracomment>The Open dialog&apos;s file type; the pattern in brackets stays as it is.</extracomment>
        <translation>Nesticle-Speicherstände (*.st*)</translation>
    </message>
</context>
<context>
    <name>MenuWords</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Compare With…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1: the step undone</comment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1: the step redone</comment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Show &amp;Changes…</source>
        <translation>Änderungen an&amp;zeigen…</translation>
    </message>
    <message>
        <source>Copy &amp;Member</source>
        <translation>Charakter &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Member</source>
        <translation>Charakter &amp;einfügen</translation>
    </message>
    <message>
        <source>Copy &amp;Inventory</source>
        <translation>&amp;Inventar kopieren</translation>
    </message>
    <message>
        <source>Paste I&amp;nventory</source>
        <translation>Inventar einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>NoticeWords</name>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message numerus="yes">
        <source>Another program, most often the emulator, changed %1: %n value(s) changed there.</source>
        <translation>
            <numerusform>Ein anderes Programm, meist der Emulator, hat %1 geändert: %n Wert hat sich dort geändert.</numerusform>
            <numerusform>Ein anderes Programm, meist der Emulator, hat %1 geändert: %n Werte haben sich dort geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is edited in the window; Merge or Reload shows the file&apos;s values.</source>
        <translation>Im Fenster ist nichts geändert; Zusammenführen oder Neu laden zeigt die Werte der Datei.</translation>
    </message>
    <message>
        <source>Your edits hold what the file holds now; Merge takes in the rest.</source>
        <translation>Ihre Änderungen entsprechen dem jetzigen Inhalt der Datei; Zusammenführen übernimmt den Rest.</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %n edit(s).</source>
        <translation>
            <numerusform>Zusammenführen behält Ihre Änderung.</numerusform>
            <numerusform>Zusammenführen behält Ihre %n Änderungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge keeps your edit, though that value changed in the file too.</source>
        <translation>Zusammenführen behält Ihre Änderung, obwohl dieser Wert auch in der Datei geändert wurde.</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %1 edits; %n of them were changed there too.</source>
        <translation>
            <numerusform>Zusammenführen behält Ihre %1 Änderungen; %n davon wurde auch dort geändert.</numerusform>
            <numerusform>Zusammenführen behält Ihre %1 Änderungen; %n davon wurden auch dort geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After Keep My Edits, saving would overwrite %n value(s) in the file.</source>
        <translation>
            <numerusform>Nach „Änderungen behalten“ würde beim Speichern %n Wert der Datei überschrieben.</numerusform>
            <numerusform>Nach „Änderungen behalten“ würden beim Speichern %n Werte der Datei überschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; can no longer be read as a state file: %2.</source>
        <translation>„%1“ kann nicht mehr als Speicherstand gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Your edits stay in the window; saving fails until the file is back.</source>
        <translation>Ihre Änderungen bleiben im Fenster; das Speichern schlägt fehl, bis die Datei wieder da ist.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>Änderungen be&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>&amp;Differences…</source>
        <translation>&amp;Unterschiede…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Paste Member into Chr #%1</source>
        <translation>Einfügen in Charakter %1</translation>
    </message>
    <message>
        <source>Paste Inventory</source>
        <translation>Einfügen des Inventars</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neuladen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Übernahme der Unterschiede</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Rücknahme</translation>
    </message>
    <message>
        <source>Take from %1</source>
        <translation>Übernahme aus %1</translation>
    </message>
</context>
<context>
    <name>TabMarkWords</name>
    <message>
        <source>%1, changed</source>
        <comment>the name a screen reader gives a tab whose values Save would change</comment>
        <translation>%1, geändert</translation>
    </message>
    <message>
        <source>Save would change values on this tab</source>
        <translation>Speichern würde Werte auf diesem Reiter ändern</translation>
    </message>
</context>
<context>
    <name>UnshownBytesText</name>
    <message numerus="yes">
        <source>%n byte(s) at %1: %2</source>
        <comment>how many of a member&apos;s bytes that no control shows differ, where they lie in the member&apos;s 68 bytes (counted from 0) and this side&apos;s values in hexadecimal</comment>
        <translation>
            <numerusform>%n Byte an Stelle %1: %2</numerusform>
            <numerusform>%n Bytes an den Stellen %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Where the bytes lie: &quot;1, 9, 67&quot;, and &quot;…&quot; after the first four.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ValueNames</name>
    <message>
        <source>No Ailments</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>Held Item #1</source>
        <translation>Hand 1</translation>
    </message>
    <message>
        <source>Held Item #2</source>
        <translation>Hand 2</translation>
    </message>
    <message>
        <source>Chr #%1</source>
        <translation>Charakter %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption before its control</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the left box of a statistic&apos;s two</comment>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the right box of a statistic&apos;s two</comment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a statistic and the side of its box</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a statistic and the side of its box</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of Chr #%2</source>
        <comment>a value of a member: Atk of Chr #2</comment>
        <translation>%1 von Charakter %2</translation>
    </message>
    <message>
        <source>Bytes of Chr #%1 the window does not show</source>
        <translation>Nicht angezeigte Bytes von Charakter %1</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Gegenstand %1</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>angehakt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source>not checked (ailment byte %1)</source>
        <translation>nicht angehakt (Zustandsbyte %1)</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>andere Bytes</translation>
    </message>
    <message>
        <source>In the file: %1</source>
        <translation>In der Datei: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystemWords</name>
    <message>
        <source>this desktop runs Wayland, and Qt&apos;s Wayland support is not installed</source>
        <translation>diese Arbeitsumgebung läuft unter Wayland, und die Wayland-Unterstützung von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>this desktop runs X11, and Qt&apos;s X11 support is not installed</source>
        <translation>diese Arbeitsumgebung läuft unter X11, und die X11-Unterstützung von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here</source>
        <translation>QT_QPA_PLATFORM verlangt Wayland, aber hier läuft kein Wayland-Compositor</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, and no X server runs here (DISPLAY is not set)</source>
        <translation>QT_QPA_PLATFORM verlangt X11, aber hier läuft kein X-Server (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is set)</source>
        <translation>es gibt keine Arbeitsumgebung, in der es angezeigt werden kann (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.</source>
        <translation>Installieren Sie das Paket qt6-wayland (sudo apt install qt6-wayland) und starten Sie Quiltmere dann erneut.</translation>
    </message>
    <message>
        <source>Install the package libqt6gui6 again (sudo apt install --reinstall libqt6gui6), then start Quiltmere again.</source>
        <translation>Installieren Sie das Paket libqt6gui6 erneut (sudo apt install --reinstall libqt6gui6) und starten Sie Quiltmere dann erneut.</translation>
    </message>
    <message>
        <source>Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM.</source>
        <translation>Starten Sie Quiltmere in einer Wayland-Sitzung oder ohne QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start Quiltmere in an X11 session, or without QT_QPA_PLATFORM.</source>
        <translation>Starten Sie Quiltmere in einer X11-Sitzung oder ohne QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start Quiltmere from a desktop session.</source>
        <translation>Starten Sie Quiltmere aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>Quiltmere cannot open its window: %1. %2</source>
        <translation>Quiltmere kann sein Fenster nicht öffnen: %1. %2</translation>
    </message>
    <message>
        <source>Quiltmere runs on X11 (through XWayland)</source>
        <translation>Quiltmere läuft unter X11 (über XWayland)</translation>
    </message>
    <message>
        <source>Quiltmere runs on Wayland</source>
        <translation>Quiltmere läuft unter Wayland</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutText</name>
    <message>
        <source>The Quiltmere developers</source>
        <translation>Quiltmere-Entwickler</translation>
    </message>
    <message>
        <source>The Quiltmere contributors</source>
        <translation>Quiltmere-Mitwirkende</translation>
    </message>
    <message>
        <source>Updates and news are posted at:</source>
        <translation>Updates und Neuigkeiten gibt es unter:</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation>Programmierung: %1</translation>
    </message>
    <message>
        <source>Offsets &amp; Lists: %1</source>
        <translation>Offsets &amp; Listen: %1</translation>
    </message>
    <message>
        <source>Any bugs, comments, questions or whatever:</source>
        <translation>Fehler, Hinweise, Fragen oder Sonstiges:</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutWindow</name>
    <message>
        <source>About Quiltmere</source>
        <translation>Über Quiltmere</translation>
    </message>
</context>
<context>
    <name>quiltmere::CheckTable</name>
    <message>
        <source>%1: %2</source>
        <comment>a column&apos;s name and the value in it</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quiltmere::EditorWindow</name>
    <message>
        <source>Misc.</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>quiltmere::InventoryPanel</name>
    <message>
        <source>Item Editor - Item #%1</source>
        <translation>Inventar – Gegenstand %1</translation>
    </message>
    <message>
        <source>Item slot</source>
        <translation>Inventarplatz</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
</context>
<context>
    <name>quiltmere::WebLinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
</context>
</TS>
