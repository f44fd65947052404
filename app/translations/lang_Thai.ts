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
</TS>
