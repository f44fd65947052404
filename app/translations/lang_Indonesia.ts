<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asisten Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Asisten Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Asisten Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Seret pintasan ke sini untuk menambahkannya ke favorit.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinkronkan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Sinkronisasi manual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Menghubungkan ke jaringan, harap tunggu sebentar.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Nama file terlalu panjang, tidak dapat diseret.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Menerima perintah kosong dari sistem pintar.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Gagal menjalankan %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Item sudah ada dalam daftar.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format tidak didukung. Anda hanya dapat menambahkan file .exe dan folder.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format tidak didukung. Anda hanya dapat menambahkan file .exe dan folder.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Gagal menghapus aplikasi dan menyinkronkan dengan sistem pintar.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Daftar memuat paling banyak %1 favorit. Hapus satu terlebih dahulu.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Port serial ke layar tidak dapat digunakan (%1). Dicoba lagi setiap 10 detik.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>File favorit %1 tidak dapat dibaca. File dibiarkan apa adanya dan tidak akan ditimpa hingga program dimulai lagi.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Favorit tidak dapat disimpan (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Terhubung ke layar (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Port serial %1 ke layar tidak tersedia</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Menunggu jawaban layar di %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Mencari layar…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asisten Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asisten Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Asisten Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versi </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Hak Cipta (C) Corvane. Semua hak dilindungi undang-undang.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Unggah</translation>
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
