<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>クリップボードに Quiltmere でコピーしたキャラがありません</translation>
    </message>
    <message>
        <source>the clipboard holds no inventory copied by Quiltmere</source>
        <translation>クリップボードに Quiltmere でコピーした持ち物がありません</translation>
    </message>
    <message>
        <source>the clipboard holds an inventory, not a member</source>
        <translation>クリップボードにあるのはキャラではなく持ち物です</translation>
    </message>
    <message>
        <source>the clipboard holds a member, not an inventory</source>
        <translation>クリップボードにあるのは持ち物ではなくキャラです</translation>
    </message>
    <message>
        <source>the member on the clipboard is cut off before its end line</source>
        <translation>クリップボードのキャラが終了行の前で途切れています</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is cut off before its end line</source>
        <translation>クリップボードの持ち物が終了行の前で途切れています</translation>
    </message>
    <message>
        <source>the member on the clipboard begins after its first line, &quot;Quiltmere member&quot;</source>
        <translation>クリップボードのキャラが最初の行「Quiltmere member」より後から始まっています</translation>
    </message>
    <message>
        <source>the inventory on the clipboard begins after its first line, &quot;Quiltmere inventory&quot;</source>
        <translation>クリップボードの持ち物が最初の行「Quiltmere inventory」より後から始まっています</translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n members; copy only the one to paste</source>
        <translation>
            <numerusform>クリップボードにキャラが %n 人分あります。貼り付けるものだけをコピーしてください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clipboard holds %n inventories; copy only the one to paste</source>
        <translation>
            <numerusform>クリップボードに持ち物が %n 件分あります。貼り付けるものだけをコピーしてください</numerusform>
        </translation>
    </message>
    <message>
        <source>the member on the clipboard is not in the form Quiltmere copies</source>
        <translation>クリップボードのキャラは Quiltmere がコピーする形式ではありません</translation>
    </message>
    <message>
        <source>the inventory on the clipboard is not in the form Quiltmere copies</source>
        <translation>クリップボードの持ち物は Quiltmere がコピーする形式ではありません</translation>
    </message>
    <message numerus="yes">
        <source>the member on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>クリップボードのキャラは %n バイトです（%1 バイトのはずです）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the inventory on the clipboard has %n byte(s), not %1</source>
        <translation>
            <numerusform>クリップボードの持ち物は %n バイトです（%1 バイトのはずです）</numerusform>
        </translation>
    </message>
    <message>
        <source>the bytes of the member on the clipboard do not match their check, so some changed on the way</source>
        <translation>クリップボードのキャラのバイトがチェックサムと一致しません。途中で一部が変わっています</translation>
    </message>
    <message>
        <source>the bytes of the inventory on the clipboard do not match their check, so some changed on the way</source>
        <translation>クリップボードの持ち物のバイトがチェックサムと一致しません。途中で一部が変わっています</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1.</source>
        <translation>何も貼り付けませんでした: %1。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (the bytes: %2)</source>
        <translation>「%1」（バイトでは %2）</translation>
    </message>
    <message>
        <source>The member was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>キャラはバイトの内容どおりに貼り付けましたが、添えられた文字の値は異なっていました: %1。</translation>
    </message>
    <message>
        <source>The inventory was pasted as its bytes hold it, but the words beside them said otherwise: %1.</source>
        <translation>持ち物はバイトの内容どおりに貼り付けましたが、添えられた文字の値は異なっていました: %1。</translation>
    </message>
</context>
<context>
    <name>ChoiceWords</name>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>In the File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>In the Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Before (Changed in Both)</source>
        <translation>変更前（両方で変更）</translation>
    </message>
    <message>
        <source>Differences: %1</source>
        <translation>相違点: %1</translation>
    </message>
    <message>
        <source>A checked value takes the file&apos;s value; an unchecked one keeps the window&apos;s. To begin with, the values changed only in the file are checked. Apply takes the choices in as one step.</source>
        <translation>チェックした値はファイルの値になり、チェックしない値はウィンドウの値のままです。最初はファイル側だけで変更された値にチェックが入っています。「適用」で選択を 1 つの操作として取り込みます。</translation>
    </message>
    <message>
        <source>Changes: %1</source>
        <translation>変更: %1</translation>
    </message>
    <message>
        <source>Saving would overwrite the file&apos;s values with these. A checked value takes the file&apos;s value back; Apply does so as one step.</source>
        <translation>保存すると、ファイルの値がこれらの値で上書きされます。チェックした値はファイルの値に戻ります。「適用」でそれを 1 つの操作として行います。</translation>
    </message>
    <message>
        <source>Save would change nothing in &quot;%1&quot;: the window holds what the file holds.</source>
        <translation>保存しても「%1」は何も変わりません。ウィンドウの内容はファイルと同じです。</translation>
    </message>
    <message>
        <source>Changed both in the file and in the window</source>
        <translation>ファイルとウィンドウの両方で変更されています</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>%1 との比較</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>A checked value takes the value of %1; an unchecked one keeps the window&apos;s. Apply takes the checked values in as one step, and Save writes them into %2.</source>
        <translation>チェックした値は %1 の値になり、チェックしない値はウィンドウの値のままです。「適用」でチェックした値を 1 つの操作として取り込み、保存で %2 に書き込みます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the same party, inventory and money as the window: there is nothing to take from it.</source>
        <translation>「%1」のパーティ、持ち物、所持金はウィンドウと同じです。取り込むものはありません。</translation>
    </message>
    <message>
        <source>&amp;Check Every Value of Chr #%1</source>
        <translation>キャラ%1の値をすべてチェック(&amp;C)</translation>
    </message>
    <message>
        <source>Un&amp;check Every Value of Chr #%1</source>
        <translation>キャラ%1の値のチェックをすべて外す(&amp;C)</translation>
    </message>
    <message>
        <source>Check the Whole &amp;Inventory</source>
        <translation>持ち物をすべてチェック(&amp;I)</translation>
    </message>
    <message>
        <source>Uncheck the Whole &amp;Inventory</source>
        <translation>持ち物のチェックをすべて外す(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>the party</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>パーティ</translation>
    </message>
    <message>
        <source>the inventory</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>持ち物</translation>
    </message>
    <message>
        <source>the money</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>所持金</translation>
    </message>
    <message>
        <source>the file</source>
        <comment>what was written: writing %1 failed</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>the system wrote nothing</source>
        <translation>システムが何も書き込みませんでした</translation>
    </message>
    <message numerus="yes">
        <source>the file is too short to be a state file (%n byte(s); at least %1 are needed)</source>
        <translation>
            <numerusform>ファイルが短すぎるため、ステートファイルとして読み込めません（%n バイト。%1 バイト以上必要です）</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a device, not a state file</source>
        <translation>ステートファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is a pipe, not a state file</source>
        <translation>ステートファイルではなくパイプです</translation>
    </message>
    <message>
        <source>it is a socket, not a state file</source>
        <translation>ステートファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the file could not be opened for reading: %1</source>
        <translation>ファイルを読み込み用に開けませんでした: %1</translation>
    </message>
    <message>
        <source>the file could not be opened for writing: %1</source>
        <translation>ファイルを書き込み用に開けませんでした: %1</translation>
    </message>
    <message>
        <source>what the file is could not be found out: %1</source>
        <translation>ファイルの種類を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>the party, inventory or money in the file changed on disk since it was loaded, so nothing was written</source>
        <translation>読み込み後にディスク上のファイルのパーティ、持ち物または所持金が変更されたため、何も書き込みませんでした</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>the file could not be read before writing: %1</source>
        <translation>書き込み前にファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>%1の書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>syncing the file to the disk failed: %1</source>
        <translation>ファイルのディスクへの同期に失敗しました: %1</translation>
    </message>
    <message>
        <source>reading the file back failed: %1</source>
        <translation>ファイルの読み返しに失敗しました: %1</translation>
    </message>
    <message>
        <source>the file read back did not hold what was written</source>
        <translation>読み返したファイルの内容が書き込んだ内容と一致しませんでした</translation>
    </message>
    <message>
        <source>closing the file failed: %1</source>
        <translation>ファイルを閉じられませんでした: %1</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>opening it again failed: %1</source>
        <translation>再度開けませんでした: %1</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>別のファイルに置き換えられています</translation>
    </message>
    <message>
        <source>what the file is could not be found out again: %1</source>
        <translation>ファイルの種類を再確認できませんでした: %1</translation>
    </message>
    <message>
        <source>writing %1 back failed: %2</source>
        <translation>%1の書き戻しに失敗しました: %2</translation>
    </message>
    <message>
        <source>syncing it failed: %1</source>
        <translation>同期に失敗しました: %1</translation>
    </message>
    <message>
        <source>closing it failed: %1</source>
        <translation>閉じられませんでした: %1</translation>
    </message>
    <message>
        <source>not saved: the file was put back as it was after %1</source>
        <translation>保存されていません: 次の理由でファイルを元の状態に戻しました: %1</translation>
    </message>
    <message>
        <source>the file may be partly saved: %1, and putting it back failed too: %2</source>
        <translation>ファイルが一部だけ保存された可能性があります: %1。元に戻すことにも失敗しました: %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;:
%2.</source>
        <translation>「%1」を読み込めませんでした:
%2。</translation>
    </message>
    <message>
        <source>Could not reload &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>「%1」を再読み込みできませんでした:
%2。

編集内容はエディターに残っています。</translation>
    </message>
    <message>
        <source>Could not merge &quot;%1&quot;:
%2.

Your changes are still in the editor.</source>
        <translation>「%1」をマージできませんでした:
%2。

編集内容はエディターに残っています。</translation>
    </message>
    <message>
        <source>Could not compare with &quot;%1&quot;:
%2.

Nothing in the editor changed.</source>
        <translation>「%1」と比較できませんでした:
%2。

エディターの内容は変わっていません。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;:
%2.

Your changes are still in the editor; save again once the cause is fixed.</source>
        <translation>「%1」を保存できませんでした:
%2。

編集内容はエディターに残っています。原因を解決してからもう一度保存してください。</translation>
    </message>
    <message>
        <source>Another file with the same values has taken its place.</source>
        <translation>同じ値を持つ別のファイルに置き換えられています。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) differ:
%1</source>
        <translation>
            <numerusform>%n 個の値が異なります:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more (%1 lists them all)</source>
        <comment>%1: the message box&apos;s button</comment>
        <translation>
            <numerusform>ほか %n 個（「%1」ですべて表示）</numerusform>
        </translation>
    </message>
    <message>
        <source>The party, inventory or money in &quot;%1&quot; changed on disk since it was loaded, for example by the emulator saving into this slot.

%2

Save your edits over them, or cancel and keep your edits in the editor?</source>
        <translation>「%1」のパーティ、持ち物または所持金が、読み込み後にディスク上で変更されました（エミュレーターがこのスロットにセーブした場合など）。

%2

編集内容で上書き保存しますか？ キャンセルすると編集内容はエディターに残ります。</translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>%1: %2 in the file, %3 here</source>
        <translation>%1: ファイルでは %2、ここでは %3</translation>
    </message>
    <message>
        <source>Nesticle States (*.st*)</source>
        <extracomment>The Open dialog&apos;s file type; the pattern in brackets stays as it is.</extracomment>
        <translation>Nesticle ステート (*.st*)</translation>
    </message>
</context>
<context>
    <name>MenuWords</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Compare With…</source>
        <translation>別のファイルと比較(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1: the step undone</comment>
        <translation>元に戻す: %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1: the step redone</comment>
        <translation>やり直し: %1(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;Changes…</source>
        <translation>変更を表示(&amp;C)…</translation>
    </message>
    <message>
        <source>Copy &amp;Member</source>
        <translation>キャラをコピー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Paste Member</source>
        <translation>キャラを貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Copy &amp;Inventory</source>
        <translation>持ち物をコピー(&amp;I)</translation>
    </message>
    <message>
        <source>Paste I&amp;nventory</source>
        <translation>持ち物を貼り付け(&amp;N)</translation>
    </message>
</context>
<context>
    <name>NoticeWords</name>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>ディスク上のファイルが変更されました</translation>
    </message>
    <message numerus="yes">
        <source>Another program, most often the emulator, changed %1: %n value(s) changed there.</source>
        <translation>
            <numerusform>別のプログラム（たいていはエミュレーター）が %1 を変更しました: %n 個の値が変更されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is edited in the window; Merge or Reload shows the file&apos;s values.</source>
        <translation>ウィンドウでは何も編集されていません。マージまたは再読み込みでファイルの値を表示します。</translation>
    </message>
    <message>
        <source>Your edits hold what the file holds now; Merge takes in the rest.</source>
        <translation>編集内容は現在のファイルの内容と同じです。マージで残りを取り込みます。</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %n edit(s).</source>
        <translation>
            <numerusform>マージしても %n 件の編集は保持されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge keeps your edit, though that value changed in the file too.</source>
        <translation>マージしても編集は保持されますが、その値はファイル側でも変更されています。</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps your %1 edits; %n of them were changed there too.</source>
        <translation>
            <numerusform>マージしても %1 件の編集は保持されますが、そのうち %n 件はファイル側でも変更されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After Keep My Edits, saving would overwrite %n value(s) in the file.</source>
        <translation>
            <numerusform>「編集を保持」の後に保存すると、ファイルの %n 個の値が上書きされます。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; can no longer be read as a state file: %2.</source>
        <translation>「%1」をステートファイルとして読み込めなくなりました: %2。</translation>
    </message>
    <message>
        <source>Your edits stay in the window; saving fails until the file is back.</source>
        <translation>編集内容はウィンドウに残ります。ファイルが戻るまで保存はできません。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>編集を保持(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>マージ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Differences…</source>
        <translation>相違点(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>ファイル フォルダー</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Paste Member into Chr #%1</source>
        <translation>キャラ%1への貼り付け</translation>
    </message>
    <message>
        <source>Paste Inventory</source>
        <translation>持ち物の貼り付け</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>マージ</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>相違点の適用</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>ファイルの値に戻す</translation>
    </message>
    <message>
        <source>Take from %1</source>
        <translation>%1 からの取り込み</translation>
    </message>
</context>
<context>
    <name>TabMarkWords</name>
    <message>
        <source>%1, changed</source>
        <comment>the name a screen reader gives a tab whose values Save would change</comment>
        <translation>%1、変更あり</translation>
    </message>
    <message>
        <source>Save would change values on this tab</source>
        <translation>保存すると、このタブの値が変更されます</translation>
    </message>
</context>
<context>
    <name>UnshownBytesText</name>
    <message numerus="yes">
        <source>%n byte(s) at %1: %2</source>
        <comment>how many of a member&apos;s bytes that no control shows differ, where they lie in the member&apos;s 68 bytes (counted from 0) and this side&apos;s values in hexadecimal</comment>
        <translation>
            <numerusform>位置 %1 の %n バイト: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Where the bytes lie: &quot;1, 9, 67&quot;, and &quot;…&quot; after the first four.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>ValueNames</name>
    <message>
        <source>No Ailments</source>
        <translation>異常なし</translation>
    </message>
    <message>
        <source>Held Item #1</source>
        <translation>手持ち1</translation>
    </message>
    <message>
        <source>Held Item #2</source>
        <translation>手持ち2</translation>
    </message>
    <message>
        <source>Chr #%1</source>
        <translation>キャラ%1</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption before its control</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the left box of a statistic&apos;s two</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the right box of a statistic&apos;s two</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a statistic and the side of its box</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a statistic and the side of its box</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 of Chr #%2</source>
        <comment>a value of a member: Atk of Chr #2</comment>
        <translation>キャラ%2の%1</translation>
    </message>
    <message>
        <source>Bytes of Chr #%1 the window does not show</source>
        <translation>キャラ%1の表示されないバイト</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>アイテム%1</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>チェックあり</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>チェックなし</translation>
    </message>
    <message>
        <source>not checked (ailment byte %1)</source>
        <translation>チェックなし（状態異常バイト %1）</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>別のバイト</translation>
    </message>
    <message>
        <source>In the file: %1</source>
        <translation>ファイルの値: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystemWords</name>
    <message>
        <source>this desktop runs Wayland, and Qt&apos;s Wayland support is not installed</source>
        <translation>このデスクトップは Wayland で動作していますが、Qt の Wayland サポートがインストールされていません</translation>
    </message>
    <message>
        <source>this desktop runs X11, and Qt&apos;s X11 support is not installed</source>
        <translation>このデスクトップは X11 で動作していますが、Qt の X11 サポートがインストールされていません</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, and no Wayland compositor runs here</source>
        <translation>QT_QPA_PLATFORM で Wayland が指定されていますが、Wayland コンポジターが動作していません</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, and no X server runs here (DISPLAY is not set)</source>
        <translation>QT_QPA_PLATFORM で X11 が指定されていますが、X サーバーが動作していません（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>there is no desktop to show it on (neither WAYLAND_DISPLAY nor DISPLAY is set)</source>
        <translation>表示するデスクトップがありません（WAYLAND_DISPLAY も DISPLAY も設定されていません）</translation>
    </message>
    <message>
        <source>Install the package qt6-wayland (sudo apt install qt6-wayland), then start Quiltmere again.</source>
        <translation>パッケージ qt6-wayland をインストールしてから（sudo apt install qt6-wayland）、Quiltmere をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Install the package libqt6gui6 again (sudo apt install --reinstall libqt6gui6), then start Quiltmere again.</source>
        <translation>パッケージ libqt6gui6 を再インストールしてから（sudo apt install --reinstall libqt6gui6）、Quiltmere をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Start Quiltmere in a Wayland session, or without QT_QPA_PLATFORM.</source>
        <translation>Quiltmere を Wayland セッションで起動するか、QT_QPA_PLATFORM を指定せずに起動してください。</translation>
    </message>
    <message>
        <source>Start Quiltmere in an X11 session, or without QT_QPA_PLATFORM.</source>
        <translation>Quiltmere を X11 セッションで起動するか、QT_QPA_PLATFORM を指定せずに起動してください。</translation>
    </message>
    <message>
        <source>Start Quiltmere from a desktop session.</source>
        <translation>Quiltmere はデスクトップセッションから起動してください。</translation>
    </message>
    <message>
        <source>Quiltmere cannot open its window: %1. %2</source>
        <translation>Quiltmere のウィンドウを開けません: %1。%2</translation>
    </message>
    <message>
        <source>Quiltmere runs on X11 (through XWayland)</source>
        <translation>Quiltmere は X11（XWayland 経由）で動作しています</translation>
    </message>
    <message>
        <source>Quiltmere runs on Wayland</source>
        <translation>Quiltmere は Wayland で動作しています</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2。%3</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutText</name>
    <message>
        <source>The Quiltmere developers</source>
        <translation>Quiltmere 開発者</translation>
    </message>
    <message>
        <source>The Quiltmere contributors</source>
        <translation>Quiltmere 貢献者</translation>
    </message>
    <message>
        <source>Updates and news are posted at:</source>
        <translation>更新情報とお知らせ:</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation>プログラミング: %1</translation>
    </message>
    <message>
        <source>Offsets &amp; Lists: %1</source>
        <translation>オフセットとリスト: %1</translation>
    </message>
    <message>
        <source>Any bugs, comments, questions or whatever:</source>
        <translation>バグ報告、ご意見、ご質問などはこちら:</translation>
    </message>
</context>
<context>
    <name>quiltmere::AboutWindow</name>
    <message>
        <source>About Quiltmere</source>
        <translation>Quiltmere について</translation>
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
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>quiltmere::InventoryPanel</name>
    <message>
        <source>Item Editor - Item #%1</source>
        <translation>アイテム編集 - アイテム%1</translation>
    </message>
    <message>
        <source>Item slot</source>
        <translation>アイテム欄</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>アイテム</translation>
    </message>
</context>
<context>
    <name>quiltmere::WebLinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Web アドレス</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>%1 を Web ブラウザーで開きます</translation>
    </message>
</context>
</TS>
