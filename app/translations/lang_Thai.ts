<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>ผู้ช่วย Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> ผู้ช่วย Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  ผู้ช่วย Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  ลากทางลัดมาที่นี่เพื่อเพิ่มในรายการโปรด</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>ซิงค์</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>ซิงค์ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>กำลังเชื่อมต่อเครือข่าย โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>ชื่อไฟล์ยาวเกินไป ไม่สามารถลากได้</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>ได้รับคำสั่งว่างจากระบบอัจฉริยะ</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>เรียกใช้ %1 ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>รายการนี้อยู่ในรายการแล้ว</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>ไม่รองรับรูปแบบนี้ เพิ่มได้เฉพาะไฟล์ .exe และโฟลเดอร์เท่านั้น</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>ไม่รองรับรูปแบบนี้ เพิ่มได้เฉพาะไฟล์ .exe และโฟลเดอร์เท่านั้น</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>ลบแอปและซิงค์กับระบบอัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>รายการมีรายการโปรดได้สูงสุด %1 รายการ โปรดลบออกหนึ่งรายการก่อน</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>ไม่สามารถใช้พอร์ตอนุกรมไปยังจอแสดงผลได้ (%1) ระบบจะลองใหม่ทุก 10 วินาที</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>ไม่สามารถอ่านไฟล์รายการโปรด %1 ได้ ไฟล์จะถูกเก็บไว้ตามเดิมและจะไม่ถูกเขียนทับจนกว่าจะเริ่มโปรแกรมครั้งถัดไป</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>ไม่สามารถบันทึกรายการโปรดได้ (%1)</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>เชื่อมต่อกับจอแสดงผลแล้ว (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>พอร์ตอนุกรม %1 ไปยังจอแสดงผลไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>กำลังรอคำตอบจากจอแสดงผลทาง %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>กำลังค้นหาจอแสดงผล…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>ผู้ช่วย Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>ผู้ช่วย Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>ผู้ช่วย Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>เวอร์ชัน </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane สงวนลิขสิทธิ์</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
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
