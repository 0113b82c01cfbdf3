<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>el portapapeles no contiene ningún personaje copiado por Quiltmere</translation>
    </message>
    <message>
        <source>the clipboard holds no inventory copied by Quiltmere</source>
        <translation>el portapapeles no contiene ningún inventario copiado por Quiltmere</translation>
    </message>
    <message>
        <source>the clipboard holds an inventory, not a member</source>
        <translation>el portapapeles contiene un inventario, no un personaje</translation>
    </message>
    <message>
        <source>the clipboard holds a member, not an inventory</source>
        <translation>el portapapeles contiene un personaje, no un inventario</translation>
    </message>
    <message>
        <source>the member on the clipboard is cut off before its end line</source>
        <translation>el personaje del portapapeles está cortado antes de su línea final</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is cut off before its end line</source>
        <translation>el inventario del portapapeles está cortado antes de su línea final</translation>
    </message>
    <message>
        <source>the member on the clipboard begins after its first line, &quot;Quiltmere member&quot;</source>
        <translation>el personaje del portapapeles empieza después de su primera línea, «Quiltmere member»</translation>
    </message>
    <message>
        <source>the inventory on the clipboard begins after its first line, &quot;Quiltmere inventory&quot;</source>
        <translation>el inventario del portapapeles empieza después de su primera línea, «Quiltmere inventory»</translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n members; copy only the one to paste</source>
        <translation>
            <numerusform>el portapapeles contiene %n personaje; copie solo el que quiera pegar</numerusform>
            <numerusform>el portapapeles contiene %n personajes; copie solo el que quiera pegar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n inventories; copy only the one to paste</source>
        <translation>
            <numerusform>el portapapeles contiene %n inventario; copie solo el que quiera pegar</numerusform>
            <numerusform>el portapapeles contiene %n inventarios; copie solo el que quiera pegar</numerusform>
        </translation>
    </message>
    <message>
        <source>the member on the clipboard is not in the form Quiltmere copies</source>
        <translation>el personaje del portapapeles no tiene la forma en que copia Quiltmere</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is not in the form Quiltmere copies</source>
        <translation>el inventario del portapapeles no tiene la forma en que copia Quiltmere</translation>
    </message>
    <message numerus="yes">
        <source>the member on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>el personaje del portapapeles tiene %n byte, no %1</numerusform>
            <numerusform>el personaje del portapapeles tiene %n bytes, no %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the inventory on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>el inventario del portapapeles tiene %n byte, no %1</numerusform>
            <numerusform>el inventario del portapapeles tiene %n bytes, no %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the bytes of the member on the clipboard do not match their check, so some changed on the way</source>
        <translation>los bytes del personaje del portapapeles no coinciden con su suma de comprobación, así que algunos cambiaron por el camino</translation>
    </message>
    <message>
        <source>the bytes of the inventory on the clipboard do not match their check, so some changed on the way</source>
        <translation>los bytes del inventario del portapapeles no coinciden con su suma de comprobación, así que algunos cambiaron por el camino</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>No se pegó nada: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (the bytes: %2)</source>
        <translation>«%1» (los bytes: %2)</translation>
    </message>
    <message>
        <source>The member was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>El personaje se pegó tal como lo contienen sus bytes, pero las palabras junto a ellos decían otra cosa: %1.</translation>
    </message>
    <message>
        <source>The inventory was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>El inventario se pegó tal como lo contienen sus bytes, pero las palabras junto a ellos decían otra cosa: %1.</translation>
    </message>
</context>
<context>
    <name>ChoiceWords</name>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>In the Window</source>
        <translation>En la ventana</translation>
    </message>
    <message>
        <source>Before (Changed in Both)</source>
        <translation>Antes (cambiado en ambos)</translation>
    </message>
    <message>
        <source>Differences: %1</source>
        <translation>Diferencias: %1</translation>
    </message>
    <message>
        <source>A checked value takes the file&apos;s value; an unchecked one keeps the window&apos;s. To begin with, the values changed only in the file are checked. Apply takes the choices in as one step.</source>
        <translation>Un valor marcado toma el valor del archivo; uno sin marcar conserva el de la ventana. Al principio están marcados los valores que solo cambiaron en el archivo. Aplicar incorpora la elección en un solo paso.</translation>
    </message>
    <message>
        <source>Changes: %1</source>
        <translation>Cambios: %1</translation>
    </message>
    <message>
        <source>Saving would overwrite the file&apos;s values with these. A checked value takes the file&apos;s value back; Apply does so as one step.</source>
        <translation>Al guardar, estos valores sustituirían a los del archivo. Un valor marcado vuelve a tomar el valor del archivo; Aplicar lo hace en un solo paso.</translation>
    </message>
    <message>
        <source>Save would change nothing in &quot;%1&quot;: the window holds what the file holds.</source>
        <translation>Guardar no cambiaría nada en «%1»: la ventana contiene lo mismo que el archivo.</translation>
    </message>
    <message>
        <source>Changed both in the file and in the window</source>
        <translation>Cambiado tanto en el archivo como en la ventana</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparación con %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>A checked value takes the value of %1; an unchecked one keeps the window&apos;s. Apply takes the checked values in as one step, and Save writes them into %2.</source>
        <translation>Un valor marcado toma el valor de %1; uno sin marcar conserva el de la ventana. Aplicar incorpora los valores marcados en un solo paso, y Guardar los escribe en %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the same party, inventory and money as the window: there is nothing to take from it.</source>
        <translation>«%1» contiene el mismo grupo, el mismo inventario y el mismo dinero que la ventana: no hay nada que tomar de él.</translation>
    </message>
    <message>
        <source>&amp;Check Every Value of Chr #%1</source>
        <translation>&amp;Marcar todos los valores del personaje %1</translation>
    </message>
    <message>
        <source>Un&amp;check Every Value of Chr #%1</source>
        <translation>&amp;Desmarcar todos los valores del personaje %1</translation>
    </message>
    <message>
        <source>Check the Whole &amp;Inventory</source>
        <translation>Marcar todo el &amp;inventario</translation>
    </message>
    <message>
        <source>Uncheck the Whole &amp;Inventory</source>
        <translation>Desmarcar todo el &amp;inventario</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>the party</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>del grupo</translation>
    </message>
    <message>
        <source>the inventory</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>del inventario</translation>
    </message>
    <message>
        <source>the money</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>del dinero</translation>
    </message>
    <message>
        <source>the file</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>del archivo</translation>
    </message>
    <message>
        <source>the system wrote nothing</source>
        <translation>el sistema no escribió nada</translation>
    </message>
    <message numerus="yes">
        <source>the file is too short to be a state file (%n byte(s); at least %1 are needed)</source>
        <translation>
            <numerusform>el archivo es demasiado corto para ser un archivo de estado (%n byte; se necesitan al menos %1)</numerusform>
            <numerusform>el archivo es demasiado corto para ser un archivo de estado (%n bytes; se necesitan al menos %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a state file</source>
        <translation>es un dispositivo, no un archivo de estado</translation>
    </message>
    <message>
        <source>it is a pipe, not a state file</source>
        <translation>es una tubería, no un archivo de estado</translation>
    </message>
    <message>
        <source>it is a socket, not a state file</source>
        <translation>es un socket, no un archivo de estado</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file could not be opened for reading: %1</source>
        <translation>no se pudo abrir el archivo para leerlo: %1</translation>
    </message>
    <message>
        <source>the file could not be opened for writing: %1</source>
        <translation>no se pudo abrir el archivo para escribir en él: %1</translation>
    </message>
    <message>
        <source>what the file is could not be found out: %1</source>
        <translation>no se pudo averiguar qué es el archivo: %1</translation>
    </message>
    <message>
        <source>the party, inventory or money in the file changed on disk since it was loaded, so nothing was written</source>
        <translation>el grupo, el inventario o el dinero del archivo cambiaron en el disco desde que se cargó, así que no se escribió nada</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>no se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file could not be read before writing: %1</source>
        <translation>no se pudo leer el archivo antes de escribir: %1</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>falló la escritura %1: %2</translation>
    </message>
    <message>
        <source>syncing the file to the disk failed: %1</source>
        <translation>falló la sincronización del archivo con el disco: %1</translation>
    </message>
    <message>
        <source>reading the file back failed: %1</source>
        <translation>falló la relectura del archivo: %1</translation>
    </message>
    <message>
        <source>the file read back did not hold what was written</source>
        <translation>el archivo releído no contenía lo que se había escrito</translation>
    </message>
    <message>
        <source>closing the file failed: %1</source>
        <translation>falló el cierre del archivo: %1</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>no se eligió ningún archivo</translation>
    </message>
    <message>
        <source>opening it again failed: %1</source>
        <translation>falló al volver a abrirlo: %1</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>otro archivo ha ocupado su lugar</translation>
    </message>
    <message>
        <source>what the file is could not be found out again: %1</source>
        <translation>no se pudo volver a averiguar qué es el archivo: %1</translation>
    </message>
    <message>
        <source>writing %1 back failed: %2</source>
        <translation>falló la reescritura %1: %2</translation>
    </message>
    <message>
        <source>syncing it failed: %1</source>
        <translation>falló su sincronización: %1</translation>
    </message>
    <message>
        <source>closing it failed: %1</source>
        <translation>falló su cierre: %1</translation>
    </message>
    <message>
        <source>not saved: the file was put back as it was after %1</source>
        <translation>no se guardó: el archivo se dejó como estaba, porque %1</translation>
    </message>
    <message>
        <source>the file may be partly saved: %1, and putting it back failed too: %2</source>
        <translation>puede que el archivo se haya guardado solo en parte: %1, y tampoco se pudo dejar como estaba: %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;:
%2.</source>
        <translation>No se pudo cargar «%1»:
%2.</translation>
    </message>
    <message>
        <source>Could not reload &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>No se pudo recargar «%1»:
%2.

Sus cambios siguen en el editor.</translation>
    </message>
    <message>
        <source>Could not merge &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>No se pudo fusionar «%1»:
%2.

Sus cambios siguen en el editor.</translation>
    </message>
    <message>
        <source>Could not compare with &quot;%1&quot;:
%2.

Nothing in the editor changed.</source>
        <translation>No se pudo comparar con «%1»:
%2.

No ha cambiado nada en el editor.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;:
%2.

Your changes are still in the editor; save again once the cause is fixed.</source>
        <translation>No se pudo guardar «%1»:
%2.

Sus cambios siguen en el editor; vuelva a guardar cuando se haya resuelto la causa.</translation>
    </message>
    <message>
        <source>Another file with the same values has taken its place.</source>
        <translation>Otro archivo con los mismos valores ha ocupado su lugar.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) differ:
%1</source>
        <translation>
            <numerusform>%n valor es distinto:
%1</numerusform>
            <numerusform>%n valores son distintos:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more (%1 lists them all)</source>
        <comment>%1: the message box&apos;s button</comment>
        <translation>
            <numerusform>y %n más («%1» los muestra todos)</numerusform>
            <numerusform>y %n más («%1» los muestra todos)</numerusform>
        </translation>
    </message>
    <message>
        <source>The party, inventory or money in &quot;%1&quot; changed on disk since it was loaded, for example by the emulator saving into this slot.

%2

Save your edits over them, or cancel and keep your edits in the editor?</source>
        <translation>El grupo, el inventario o el dinero de «%1» cambiaron en el disco desde que se cargó, por ejemplo porque el emulador guardó en esta ranura.

%2

¿Guardar sus cambios sobre ellos o cancelar y conservar sus cambios en el editor?</translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>%1: %2 in the file, %3 here</source>
        <translation>%1: %2 en el archivo, %3 aquí</translation>
    </message>
    <message>
        <source>Nesticle States (*.st*)</source>
        <extracomment>The Open dialog&apos;s file type; the pattern in brackets stays as it is.</extracomment>
        <translation>Estados guardados de Nesticle (*.st*)</translation>
    </message>
</context>
<context>
    <name>MenuWords</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Compare With…</source>
        <translation>C&amp;omparar con…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1: the step undone</comment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1: the step redone</comment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Show &amp;Changes…</source>
        <translation>Mostrar &amp;cambios…</translation>
    </message>
    <message>
        <source>Copy &amp;Member</source>
        <translation>Copiar &amp;personaje</translation>
    </message>
    <message>
        <source>&amp;Paste Member</source>
        <translation>Pe&amp;gar personaje</translation>
    </message>
    <message>
        <source>Copy &amp;Inventory</source>
        <translation>Copiar &amp;inventario</translation>
    </message>
    <message>
        <source>Paste I&amp;nventory</source>
        <translation>Pegar i&amp;nventario</translation>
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
        <translation>Archivo modificado en el disco</translation>
    </message>
    <message numerus="yes">
        <source>Another program, most often the emulator, changed %1: %n value(s) changed there.</source>
        <translation>
            <numerusform>Otro programa, casi siempre el emulador, modificó %1: allí cambió %n valor.</numerusform>
            <numerusform>Otro programa, casi siempre el emulador, modificó %1: allí cambiaron %n valores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is edited in the window; Merge or Reload shows the file&apos;s values.</source>
        <translation>No hay nada editado en la ventana; Fusionar o Recargar muestra los valores del archivo.</translation>
    </message>
    <message>
        <source>Your edits hold what the file holds now; Merge takes in the rest.</source>
        <translation>Sus cambios coinciden con lo que el archivo contiene ahora; Fusionar incorpora el resto.</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %n edit(s).</source>
        <translation>
            <numerusform>Fusionar conserva su cambio.</numerusform>
            <numerusform>Fusionar conserva sus %n cambios.</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge keeps your edit, though that value changed in the file too.</source>
        <translation>Fusionar conserva su cambio, aunque ese valor también cambió en el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %1 edits; %n of them were changed there too.</source>
        <translation>
            <numerusform>Fusionar conserva sus %1 cambios; %n de ellos también cambió en el archivo.</numerusform>
            <numerusform>Fusionar conserva sus %1 cambios; %n de ellos también cambiaron en el archivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After Keep My Edits, saving would overwrite %n value(s) in the file.</source>
        <translation>
            <numerusform>Tras «Conservar mis cambios», al guardar se sustituiría %n valor del archivo.</numerusform>
            <numerusform>Tras «Conservar mis cambios», al guardar se sustituirían %n valores del archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; can no longer be read as a state file: %2.</source>
        <translation>«%1» ya no se puede leer como archivo de estado: %2.</translation>
    </message>
    <message>
        <source>Your edits stay in the window; saving fails until the file is back.</source>
        <translation>Sus cambios permanecen en la ventana; guardar fallará hasta que el archivo vuelva.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>Conservar mis ca&amp;mbios</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Fusionar</translation>
    </message>
    <message>
        <source>&amp;Differences…</source>
        <translation>D&amp;iferencias…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Carpeta de archivos</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Paste Member into Chr #%1</source>
        <translation>Pegado en el personaje %1</translation>
    </message>
    <message>
        <source>Paste Inventory</source>
        <translation>Pegado del inventario</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarga</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Aplicación de diferencias</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Vuelta a los valores del archivo</translation>
    </message>
    <message>
        <source>Take from %1</source>
        <translation>Valores tomados de %1</translation>
    </message>
</context>
<context>
    <name>TabMarkWords</name>
    <message>
        <source>%1, changed</source>
        <comment>the name a screen reader gives a tab whose values Save would change</comment>
        <translation>%1, con cambios</translation>
    </message>
    <message>
        <source>Save would change values on this tab</source>
        <translation>Guardar cambiaría valores de esta pestaña</translation>
    </message>
</context>
<context>
    <name>UnshownBytesText</name>
    <message numerus="yes">
        <source>%n byte(s) at %1: %2</source>
        <comment>how many of a member&apos;s bytes that no control shows differ, where they lie in the member&apos;s 68 bytes (counted from 0) and this side&apos;s values in hexadecimal</comment>
        <translation>
            <numerusform>%n byte en la posición %1: %2</numerusform>
            <numerusform>%n bytes en las posiciones %1: %2</numerusform>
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
        <translation>Sano</translation>
    </message>
    <message>
        <source>Held Item #1</source>
        <translation>En mano 1</translation>
    </message>
    <message>
        <source>Held Item #2</source>
        <translation>En mano 2</translation>
    </message>
    <message>
        <source>Chr #%1</source>
        <translation>Personaje %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption before its control</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the left box of a statistic&apos;s two</comment>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the right box of a statistic&apos;s two</comment>
        <translation>derecha</translation>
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
        <translation>%1 del personaje %2</translation>
    </message>
    <message>
        <source>Bytes of Chr #%1 the window does not show</source>
        <translation>Bytes no mostrados del personaje %1</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Objeto %1</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>not checked (ailment byte %1)</source>
        <translation>sin marcar (byte de estado %1)</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>otros bytes</translation>
    </message>
    <message>
        <source>In the file: %1</source>
        <translation>En el archivo: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystemWords</name>
    <message>
        <source>this desktop runs Wayland, and Qt&apos;s Wayland support is not installed</source>
        <translation>este escritorio usa Wayland y la compatibilidad de Qt con Wayland no está instalada</translation>
    </message>
    <message>
        <source>this desktop runs X11, and Qt&apos;s X11 support is not installed</source>
        <translation>este escritorio usa X11 y la compatibilidad de Qt con X11 no está instalada</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here</source>
        <translation>QT_QPA_PLATFORM pide Wayland, pero aquí no se ejecuta ningún compositor Wayland</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, and no X server runs here (DISPLAY is not set)</source>
        <translation>QT_QPA_PLATFORM pide X11, pero aquí no se ejecuta ningún servidor X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is set)</source>
        <translation>no hay ningún escritorio en el que mostrarla (no están definidas ni WAYLAND_DISPLAY ni DISPLAY)</translation>
    </message>
    <message>
        <source>Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.</source>
        <translation>Instale el paquete qt6-wayland (sudo apt install qt6-wayland) y vuelva a iniciar Quiltmere.</translation>
    </message>
    <message>
        <source>Install the package libqt6gui6 again (sudo apt install --reinstall libqt6gui6), then start Quiltmere again.</source>
        <translation>Vuelva a instalar el paquete libqt6gui6 (sudo apt install --reinstall libqt6gui6) y vuelva a iniciar Quiltmere.</translation>
    </message>
    <message>
        <source>Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM.</source>
        <translation>Inicie Quiltmere en una sesión de Wayland o sin QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start Quiltmere in an X11 session, or without QT_QPA_PLATFORM.</source>
        <translation>Inicie Quiltmere en una sesión de X11 o sin QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start Quiltmere from a desktop session.</source>
        <translation>Inicie Quiltmere desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>Quiltmere cannot open its window: %1. %2</source>
        <translation>Quiltmere no puede abrir su ventana: %1. %2</translation>
    </message>
    <message>
        <source>Quiltmere runs on X11 (through XWayland)</source>
        <translation>Quiltmere se ejecuta en X11 (a través de XWayland)</translation>
    </message>
    <message>
        <source>Quiltmere runs on Wayland</source>
        <translation>Quiltmere se ejecuta en Wayland</translation>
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
        <translation>El equipo de Quiltmere</translation>
    </message>
    <message>
        <source>The Quiltmere contributors</source>
        <translation>Comunidad Quiltmere</translation>
    </message>
    <message>
        <source>Updates and news are posted at:</source>
        <translation>Actualizaciones y noticias en:</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation>Programación: %1</translation>
    </message>
    <message>
        <source>Offsets &amp; Lists: %1</source>
        <translation>Offsets y listas: %1</translation>
    </message>
    <message>
        <source>Any bugs, comments, questions or whatever:</source>
        <translation>Errores, comentarios, preguntas u otros:</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutWindow</name>
    <message>
        <source>About Quiltmere</source>
        <translation>Acerca de Quiltmere</translation>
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
        <translation>Varios</translation>
    </message>
</context>
<context>
    <name>quiltmere::InventoryPanel</name>
    <message>
        <source>Item Editor - Item #%1</source>
        <translation>Inventario – objeto %1</translation>
    </message>
    <message>
        <source>Item slot</source>
        <translation>Casilla de objeto</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objeto</translation>
    </message>
</context>
<context>
    <name>quiltmere::WebLinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador web</translation>
    </message>
</context>
</TS>
