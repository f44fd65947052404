<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane 助手</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane 助手</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane 助手</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  將捷徑拖曳到此處以加入我的最愛。</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>手動同步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>正在連線網路，請稍候。</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>檔案名稱過長，無法拖曳。</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>收到智慧系統傳來的空白指令。</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>執行 %1 失敗</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>此項目已在清單中。</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>不支援此格式。只能加入 .exe 檔案與資料夾。</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>不支援此格式。只能加入 .exe 檔案與資料夾。</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>刪除應用程式並與智慧系統同步失敗。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>清單最多可容納 %1 個我的最愛。請先移除一個。</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>無法使用連接顯示器的序列埠（%1）。每 10 秒會再試一次。</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>無法讀取我的最愛檔案 %1。檔案將保持原樣，在下次啟動前不會被覆寫。</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>無法儲存我的最愛（%1）。</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>已連線到顯示器（%1）</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>連接顯示器的序列埠 %1 無法使用</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>正在等待顯示器在 %1 上的回應</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>正在尋找顯示器…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane 助手</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane 助手</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane 助手</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. 保留所有權利。</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
