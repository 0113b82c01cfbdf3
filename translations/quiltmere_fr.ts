<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the clipboard holds no member copied by Quiltmere</source>
        <translation>le presse-papiers ne contient aucun personnage copié par Quiltmere</translation>
    </message>
    <message>
        <source>the clipboard holds no inventory copied by Quiltmere</source>
        <translation>le presse-papiers ne contient aucun inventaire copié par Quiltmere</translation>
    </message>
    <message>
        <source>the clipboard holds an inventory, not a member</source>
        <translation>le presse-papiers contient un inventaire, pas un personnage</translation>
    </message>
    <message>
        <source>the clipboard holds a member, not an inventory</source>
        <translation>le presse-papiers contient un personnage, pas un inventaire</translation>
    </message>
    <message>
        <source>the member on the clipboard is cut off before its end line</source>
        <translation>le personnage du presse-papiers est coupé avant sa ligne de fin</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is cut off before its end line</source>
        <translation>l’inventaire du presse-papiers est coupé avant sa ligne de fin</translation>
    </message>
    <message>
        <source>the member on the clipboard begins after its first line, &quot;Quiltmere member&quot;</source>
        <translation>le personnage du presse-papiers commence après sa première ligne, «&#xa0;Quiltmere member&#xa0;»</translation>
    </message>
    <message>
        <source>the inventory on the clipboard begins after its first line, &quot;Quiltmere inventory&quot;</source>
        <translation>l’inventaire du presse-papiers commence après sa première ligne, «&#xa0;Quiltmere inventory&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n members; copy only the one to paste</source>
        <translation>
            <numerusform>le presse-papiers contient %n personnage&#xa0;; ne copiez que celui à coller</numerusform>
            <numerusform>le presse-papiers contient %n personnages&#xa0;; ne copiez que celui à coller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n inventories; copy only the one to paste</source>
        <translation>
            <numerusform>le presse-papiers contient %n inventaire&#xa0;; ne copiez que celui à coller</numerusform>
            <numerusform>le presse-papiers contient %n inventaires&#xa0;; ne copiez que celui à coller</numerusform>
        </translation>
    </message>
    <message>
        <source>the member on the clipboard is not in the form Quiltmere copies</source>
        <translation>le personnage du presse-papiers n’est pas sous la forme que copie Quiltmere</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is not in the form Quiltmere copies</source>
        <translation>l’inventaire du presse-papiers n’est pas sous la forme que copie Quiltmere</translation>
    </message>
    <message numerus="yes">
        <source>the member on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>le personnage du presse-papiers a %n octet, et non %1</numerusform>
            <numerusform>le personnage du presse-papiers a %n octets, et non %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the inventory on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>l’inventaire du presse-papiers a %n octet, et non %1</numerusform>
            <numerusform>l’inventaire du presse-papiers a %n octets, et non %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the bytes of the member on the clipboard do not match their check, so some changed on the way</source>
        <translation>les octets du personnage du presse-papiers ne correspondent pas à leur somme de contrôle&#xa0;: certains ont changé en route</translation>
    </message>
    <message>
        <source>the bytes of the inventory on the clipboard do not match their check, so some changed on the way</source>
        <translation>les octets de l’inventaire du presse-papiers ne correspondent pas à leur somme de contrôle&#xa0;: certains ont changé en route</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>Rien n’a été collé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (the bytes: %2)</source>
        <translation>«&#xa0;%1&#xa0;» (les octets&#xa0;: %2)</translation>
    </message>
    <message>
        <source>The member was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>Le personnage a été collé tel que ses octets le contiennent, mais les mots à côté disaient autre chose&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The inventory was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>L’inventaire a été collé tel que ses octets le contiennent, mais les mots à côté disaient autre chose&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ChoiceWords</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>In the Window</source>
        <translation>Dans la fenêtre</translation>
    </message>
    <message>
        <source>Before (Changed in Both)</source>
        <translation>Avant (modifiée des deux côtés)</translation>
    </message>
    <message>
        <source>Differences: %1</source>
        <translation>Différences&#xa0;: %1</translation>
    </message>
    <message>
        <source>A checked value takes the file&apos;s value; an unchecked one keeps the window&apos;s. To begin with, the values changed only in the file are checked. Apply takes the choices in as one step.</source>
        <translation>Une valeur cochée prend la valeur du fichier&#xa0;; une valeur non cochée garde celle de la fenêtre. Au départ, les valeurs modifiées uniquement dans le fichier sont cochées. Appliquer prend en compte les choix en une seule étape.</translation>
    </message>
    <message>
        <source>Changes: %1</source>
        <translation>Modifications&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saving would overwrite the file&apos;s values with these. A checked value takes the file&apos;s value back; Apply does so as one step.</source>
        <translation>L’enregistrement remplacerait les valeurs du fichier par celles-ci. Une valeur cochée reprend la valeur du fichier&#xa0;; Appliquer le fait en une seule étape.</translation>
    </message>
    <message>
        <source>Save would change nothing in &quot;%1&quot;: the window holds what the file holds.</source>
        <translation>Enregistrer ne changerait rien à «&#xa0;%1&#xa0;»&#xa0;: la fenêtre contient ce que contient le fichier.</translation>
    </message>
    <message>
        <source>Changed both in the file and in the window</source>
        <translation>Modifiée à la fois dans le fichier et dans la fenêtre</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>A checked value takes the value of %1; an unchecked one keeps the window&apos;s. Apply takes the checked values in as one step, and Save writes them into %2.</source>
        <translation>Une valeur cochée prend la valeur de %1&#xa0;; une valeur non cochée garde celle de la fenêtre. Appliquer intègre les valeurs cochées en une seule étape, et Enregistrer les écrit dans %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the same party, inventory and money as the window: there is nothing to take from it.</source>
        <translation>«&#xa0;%1&#xa0;» contient la même équipe, le même inventaire et le même argent que la fenêtre&#xa0;: il n’y a rien à en reprendre.</translation>
    </message>
    <message>
        <source>&amp;Check Every Value of Chr #%1</source>
        <translation>&amp;Cocher toutes les valeurs du personnage %1</translation>
    </message>
    <message>
        <source>Un&amp;check Every Value of Chr #%1</source>
        <translation>&amp;Décocher toutes les valeurs du personnage %1</translation>
    </message>
    <message>
        <source>Check the Whole &amp;Inventory</source>
        <translation>Cocher tout l’&amp;inventaire</translation>
    </message>
    <message>
        <source>Uncheck the Whole &amp;Inventory</source>
        <translation>Décocher tout l’&amp;inventaire</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>the party</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>de l’équipe</translation>
    </message>
    <message>
        <source>the inventory</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>de l’inventaire</translation>
    </message>
    <message>
        <source>the money</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>de l’argent</translation>
    </message>
    <message>
        <source>the file</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>du fichier</translation>
    </message>
    <message>
        <source>the system wrote nothing</source>
        <translation>le système n’a rien écrit</translation>
    </message>
    <message numerus="yes">
        <source>the file is too short to be a state file (%n byte(s); at least %1 are needed)</source>
        <translation>
            <numerusform>le fichier est trop court pour être un fichier d’état (%n octet&#xa0;; il en faut au moins %1)</numerusform>
            <numerusform>le fichier est trop court pour être un fichier d’état (%n octets&#xa0;; il en faut au moins %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a state file</source>
        <translation>c’est un périphérique, pas un fichier d’état</translation>
    </message>
    <message>
        <source>it is a pipe, not a state file</source>
        <translation>c’est un tube, pas un fichier d’état</translation>
    </message>
    <message>
        <source>it is a socket, not a state file</source>
        <translation>c’est un socket, pas un fichier d’état</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file could not be opened for reading: %1</source>
        <translation>le fichier n’a pas pu être ouvert en lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file could not be opened for writing: %1</source>
        <translation>le fichier n’a pas pu être ouvert en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>what the file is could not be found out: %1</source>
        <translation>impossible de déterminer la nature du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>the party, inventory or money in the file changed on disk since it was loaded, so nothing was written</source>
        <translation>l’équipe, l’inventaire ou l’argent du fichier ont changé sur le disque depuis son chargement, rien n’a donc été écrit</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>le fichier n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file could not be read before writing: %1</source>
        <translation>le fichier n’a pas pu être lu avant l’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>l’écriture %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>syncing the file to the disk failed: %1</source>
        <translation>la synchronisation du fichier sur le disque a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>reading the file back failed: %1</source>
        <translation>la relecture du fichier a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file read back did not hold what was written</source>
        <translation>le fichier relu ne contenait pas ce qui avait été écrit</translation>
    </message>
    <message>
        <source>closing the file failed: %1</source>
        <translation>la fermeture du fichier a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>aucun fichier n’a été choisi</translation>
    </message>
    <message>
        <source>opening it again failed: %1</source>
        <translation>sa réouverture a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>un autre fichier a pris sa place</translation>
    </message>
    <message>
        <source>what the file is could not be found out again: %1</source>
        <translation>impossible de déterminer à nouveau la nature du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>writing %1 back failed: %2</source>
        <translation>la réécriture %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>syncing it failed: %1</source>
        <translation>sa synchronisation a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>closing it failed: %1</source>
        <translation>sa fermeture a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>not saved: the file was put back as it was after %1</source>
        <translation>non enregistré&#xa0;: le fichier a été remis dans son état d’origine, car %1</translation>
    </message>
    <message>
        <source>the file may be partly saved: %1, and putting it back failed too: %2</source>
        <translation>le fichier est peut-être en partie enregistré&#xa0;: %1, et sa remise en état a échoué aussi&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;:
%2.</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Could not reload &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>Impossible de recharger «&#xa0;%1&#xa0;»&#xa0;:
%2.

Vos modifications sont toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>Could not merge &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>Impossible de fusionner «&#xa0;%1&#xa0;»&#xa0;:
%2.

Vos modifications sont toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>Could not compare with &quot;%1&quot;:
%2.

Nothing in the editor changed.</source>
        <translation>Impossible de comparer avec «&#xa0;%1&#xa0;»&#xa0;:
%2.

Rien n’a changé dans l’éditeur.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;:
%2.

Your changes are still in the editor; save again once the cause is fixed.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;:
%2.

Vos modifications sont toujours dans l’éditeur&#xa0;; enregistrez à nouveau une fois la cause corrigée.</translation>
    </message>
    <message>
        <source>Another file with the same values has taken its place.</source>
        <translation>Un autre fichier contenant les mêmes valeurs a pris sa place.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) differ:
%1</source>
        <translation>
            <numerusform>%n valeur diffère&#xa0;:
%1</numerusform>
            <numerusform>%n valeurs diffèrent&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more (%1 lists them all)</source>
        <comment>%1: the message box&apos;s button</comment>
        <translation>
            <numerusform>et %n autre («&#xa0;%1&#xa0;» les affiche toutes)</numerusform>
            <numerusform>et %n autres («&#xa0;%1&#xa0;» les affiche toutes)</numerusform>
        </translation>
    </message>
    <message>
        <source>The party, inventory or money in &quot;%1&quot; changed on disk since it was loaded, for example by the emulator saving into this slot.

%2

Save your edits over them, or cancel and keep your edits in the editor?</source>
        <translation>L’équipe, l’inventaire ou l’argent de «&#xa0;%1&#xa0;» ont changé sur le disque depuis son chargement, par exemple parce que l’émulateur a sauvegardé dans cet emplacement.

%2

Enregistrer vos modifications par-dessus, ou annuler et garder vos modifications dans l’éditeur&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation>&amp;Enregistrer par-dessus</translation>
    </message>
    <message>
        <source>%1: %2 in the file, %3 here</source>
        <translation>%1&#xa0;: %2 dans le fichier, %3 ici</translation>
    </message>
    <message>
        <source>Nesticle States (*.st*)</source>
        <extracomment>The Open dialog&apos;s file type; the pattern in brackets stays as it is.</extracomment>
        <translation>Sauvegardes d’état Nesticle (*.st*)</translation>
    </message>
</context>
<context>
    <name>MenuWords</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Compare With…</source>
        <translation>Com&amp;parer avec…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1: the step undone</comment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1: the step redone</comment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show &amp;Changes…</source>
        <translation>Afficher les &amp;modifications…</translation>
    </message>
    <message>
        <source>Copy &amp;Member</source>
        <translation>Copier le &amp;personnage</translation>
    </message>
    <message>
        <source>&amp;Paste Member</source>
        <translation>Co&amp;ller le personnage</translation>
    </message>
    <message>
        <source>Copy &amp;Inventory</source>
        <translation>Copier l’&amp;inventaire</translation>
    </message>
    <message>
        <source>Paste I&amp;nventory</source>
        <translation>Coller l’i&amp;nventaire</translation>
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
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message numerus="yes">
        <source>Another program, most often the emulator, changed %1: %n value(s) changed there.</source>
        <translation>
            <numerusform>Un autre programme, le plus souvent l’émulateur, a modifié %1&#xa0;: %n valeur y a changé.</numerusform>
            <numerusform>Un autre programme, le plus souvent l’émulateur, a modifié %1&#xa0;: %n valeurs y ont changé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is edited in the window; Merge or Reload shows the file&apos;s values.</source>
        <translation>Rien n’est modifié dans la fenêtre&#xa0;; Fusionner ou Recharger affiche les valeurs du fichier.</translation>
    </message>
    <message>
        <source>Your edits hold what the file holds now; Merge takes in the rest.</source>
        <translation>Vos modifications correspondent au contenu actuel du fichier&#xa0;; Fusionner intègre le reste.</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %n edit(s).</source>
        <translation>
            <numerusform>Fusionner garde %n modification de votre part.</numerusform>
            <numerusform>Fusionner garde vos %n modifications.</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge keeps your edit, though that value changed in the file too.</source>
        <translation>Fusionner garde votre modification, bien que cette valeur ait aussi changé dans le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %1 edits; %n of them were changed there too.</source>
        <translation>
            <numerusform>Fusionner garde vos %1 modifications&#xa0;; %n d’entre elles a aussi changé dans le fichier.</numerusform>
            <numerusform>Fusionner garde vos %1 modifications&#xa0;; %n d’entre elles ont aussi changé dans le fichier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After Keep My Edits, saving would overwrite %n value(s) in the file.</source>
        <translation>
            <numerusform>Après «&#xa0;Garder mes modifications&#xa0;», l’enregistrement remplacerait %n valeur du fichier.</numerusform>
            <numerusform>Après «&#xa0;Garder mes modifications&#xa0;», l’enregistrement remplacerait %n valeurs du fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; can no longer be read as a state file: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut plus être lu comme fichier d’état&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your edits stay in the window; saving fails until the file is back.</source>
        <translation>Vos modifications restent dans la fenêtre&#xa0;; l’enregistrement échoue tant que le fichier n’est pas revenu.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>&amp;Garder mes modifications</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>F&amp;usionner</translation>
    </message>
    <message>
        <source>&amp;Differences…</source>
        <translation>D&amp;ifférences…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Dossier de fichiers</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Paste Member into Chr #%1</source>
        <translation>Collage dans le personnage %1</translation>
    </message>
    <message>
        <source>Paste Inventory</source>
        <translation>Collage de l’inventaire</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Rechargement</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Application des différences</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Retour aux valeurs du fichier</translation>
    </message>
    <message>
        <source>Take from %1</source>
        <translation>Valeurs reprises de %1</translation>
    </message>
</context>
<context>
    <name>TabMarkWords</name>
    <message>
        <source>%1, changed</source>
        <comment>the name a screen reader gives a tab whose values Save would change</comment>
        <translation>%1, modifié</translation>
    </message>
    <message>
        <source>Save would change values on this tab</source>
        <translation>Enregistrer modifierait des valeurs de cet onglet</translation>
    </message>
</context>
<context>
    <name>UnshownBytesText</name>
    <message numerus="yes">
        <source>%n byte(s) at %1: %2</source>
        <comment>how many of a member&apos;s bytes that no control shows differ, where they lie in the member&apos;s 68 bytes (counted from 0) and this side&apos;s values in hexadecimal</comment>
        <translation>
            <numerusform>%n octet à la position %1&#xa0;: %2</numerusform>
            <numerusform>%n octets aux positions %1&#xa0;: %2</numerusform>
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
        <translation>Sain</translation>
    </message>
    <message>
        <source>Held Item #1</source>
        <translation>En main 1</translation>
    </message>
    <message>
        <source>Held Item #2</source>
        <translation>En main 2</translation>
    </message>
    <message>
        <source>Chr #%1</source>
        <translation>Personnage %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption before its control</comment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the left box of a statistic&apos;s two</comment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the right box of a statistic&apos;s two</comment>
        <translation>droite</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a statistic and the side of its box</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a statistic and the side of its box</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of Chr #%2</source>
        <comment>a value of a member: Atk of Chr #2</comment>
        <translation>%1 du personnage %2</translation>
    </message>
    <message>
        <source>Bytes of Chr #%1 the window does not show</source>
        <translation>Octets non affichés du personnage %1</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Objet %1</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>cochée</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non cochée</translation>
    </message>
    <message>
        <source>not checked (ailment byte %1)</source>
        <translation>non cochée (octet d’altération %1)</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>autres octets</translation>
    </message>
    <message>
        <source>In the file: %1</source>
        <translation>Dans le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystemWords</name>
    <message>
        <source>this desktop runs Wayland, and Qt&apos;s Wayland support is not installed</source>
        <translation>ce bureau utilise Wayland, et la prise en charge de Wayland par Qt n’est pas installée</translation>
    </message>
    <message>
        <source>this desktop runs X11, and Qt&apos;s X11 support is not installed</source>
        <translation>ce bureau utilise X11, et la prise en charge de X11 par Qt n’est pas installée</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here</source>
        <translation>QT_QPA_PLATFORM demande Wayland, mais aucun compositeur Wayland ne tourne ici</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, and no X server runs here (DISPLAY is not set)</source>
        <translation>QT_QPA_PLATFORM demande X11, mais aucun serveur X ne tourne ici (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is set)</source>
        <translation>il n’y a aucun bureau où l’afficher (ni WAYLAND_DISPLAY ni DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.</source>
        <translation>Installez le paquet qt6-wayland (sudo apt install qt6-wayland), puis relancez Quiltmere.</translation>
    </message>
    <message>
        <source>Install the package libqt6gui6 again (sudo apt install --reinstall libqt6gui6), then start Quiltmere again.</source>
        <translation>Réinstallez le paquet libqt6gui6 (sudo apt install --reinstall libqt6gui6), puis relancez Quiltmere.</translation>
    </message>
    <message>
        <source>Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM.</source>
        <translation>Lancez Quiltmere dans une session Wayland, ou sans QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start Quiltmere in an X11 session, or without QT_QPA_PLATFORM.</source>
        <translation>Lancez Quiltmere dans une session X11, ou sans QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start Quiltmere from a desktop session.</source>
        <translation>Lancez Quiltmere depuis une session de bureau.</translation>
    </message>
    <message>
        <source>Quiltmere cannot open its window: %1. %2</source>
        <translation>Quiltmere ne peut pas ouvrir sa fenêtre&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>Quiltmere runs on X11 (through XWayland)</source>
        <translation>Quiltmere tourne sous X11 (via XWayland)</translation>
    </message>
    <message>
        <source>Quiltmere runs on Wayland</source>
        <translation>Quiltmere tourne sous Wayland</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1&#xa0;: %2. %3</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutText</name>
    <message>
        <source>The Quiltmere developers</source>
        <translation>L’équipe de Quiltmere</translation>
    </message>
    <message>
        <source>The Quiltmere contributors</source>
        <translation>Communauté Quiltmere</translation>
    </message>
    <message>
        <source>Updates and news are posted at:</source>
        <translation>Mises à jour et nouvelles sur&#xa0;:</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation>Programmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Offsets &amp; Lists: %1</source>
        <translation>Offsets et listes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Any bugs, comments, questions or whatever:</source>
        <translation>Bogues, remarques, questions, etc.&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutWindow</name>
    <message>
        <source>About Quiltmere</source>
        <translation>À propos de Quiltmere</translation>
    </message>
</context>
<context>
    <name>quiltmere::CheckTable</name>
    <message>
        <source>%1: %2</source>
        <comment>a column&apos;s name and the value in it</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quiltmere::EditorWindow</name>
    <message>
        <source>Misc.</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>quiltmere::InventoryPanel</name>
    <message>
        <source>Item Editor - Item #%1</source>
        <translation>Inventaire – objet %1</translation>
    </message>
    <message>
        <source>Item slot</source>
        <translation>Emplacement d’objet</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objet</translation>
    </message>
</context>
<context>
    <name>quiltmere::WebLinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur web</translation>
    </message>
</context>
</TS>
