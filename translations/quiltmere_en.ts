<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CarryWords</name>
    <message numerus="yes">
        <source>the clipboard holds %n members; copy only the one to paste</source>
        <translation>
            <numerusform>the clipboard holds %n member; copy only the one to paste</numerusform>
            <numerusform>the clipboard holds %n members; copy only the one to paste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n inventories; copy only the one to paste</source>
        <translation>
            <numerusform>the clipboard holds %n inventory; copy only the one to paste</numerusform>
            <numerusform>the clipboard holds %n inventories; copy only the one to paste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the member on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>the member on the clipboard has %n byte, not %1</numerusform>
            <numerusform>the member on the clipboard has %n bytes, not %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the inventory on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>the inventory on the clipboard has %n byte, not %1</numerusform>
            <numerusform>the inventory on the clipboard has %n bytes, not %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message numerus="yes">
        <source>the file is too short to be a state file (%n byte(s); at least %1 are needed)</source>
        <translation>
            <numerusform>the file is too short to be a state file (%n byte; at least %1 are needed)</numerusform>
            <numerusform>the file is too short to be a state file (%n bytes; at least %1 are needed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) differ:
%1</source>
        <translation>
            <numerusform>1 value differs:
%1</numerusform>
            <numerusform>%n values differ:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more (%1 lists them all)</source>
        <comment>%1: the message box&apos;s button</comment>
        <translation>
            <numerusform>and %n more (%1 lists them all)</numerusform>
            <numerusform>and %n more (%1 lists them all)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeWords</name>
    <message numerus="yes">
        <source>Another program, most often the emulator, changed %1: %n value(s) changed there.</source>
        <translation>
            <numerusform>Another program, most often the emulator, changed %1: 1 value changed there.</numerusform>
            <numerusform>Another program, most often the emulator, changed %1: %n values changed there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %n edit(s).</source>
        <translation>
            <numerusform>Merge keeps your edit.</numerusform>
            <numerusform>Merge keeps your %n edits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %1 edits; %n of them were changed there too.</source>
        <translation>
            <numerusform>Merge keeps your %1 edits; 1 of them was changed there too.</numerusform>
            <numerusform>Merge keeps your %1 edits; %n of them were changed there too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After Keep My Edits, saving would overwrite %n value(s) in the file.</source>
        <translation>
            <numerusform>After Keep My Edits, saving would overwrite %n value in the file.</numerusform>
            <numerusform>After Keep My Edits, saving would overwrite %n values in the file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnshownBytesText</name>
    <message numerus="yes">
        <source>%n byte(s) at %1: %2</source>
        <comment>how many of a member&apos;s bytes that no control shows differ, where they lie in the member&apos;s 68 bytes (counted from 0) and this side&apos;s values in hexadecimal</comment>
        <translation>
            <numerusform>%n byte at %1: %2</numerusform>
            <numerusform>%n bytes at %1: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
