<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Trợ lý Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Trợ lý Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Trợ lý Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Kéo lối tắt vào đây để thêm vào mục yêu thích.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Đồng bộ thủ công</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Đang kết nối mạng, vui lòng đợi một chút.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Tên tệp quá dài, không thể kéo vào.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Nhận được lệnh trống từ hệ thống thông minh.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Không thể chạy %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Mục này đã có trong danh sách.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Định dạng không được hỗ trợ. Bạn chỉ có thể thêm tệp .exe và thư mục.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Định dạng không được hỗ trợ. Bạn chỉ có thể thêm tệp .exe và thư mục.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Xóa ứng dụng và đồng bộ với hệ thống thông minh không thành công.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Danh sách chứa tối đa %1 mục yêu thích. Hãy xóa một mục trước.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Không thể dùng cổng nối tiếp tới màn hình (%1). Sẽ thử lại mỗi 10 giây.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Không thể đọc tệp mục yêu thích %1. Tệp được giữ nguyên và sẽ không bị ghi đè cho đến lần khởi động tiếp theo.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Không thể lưu các mục yêu thích (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Đã kết nối với màn hình (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Cổng nối tiếp %1 tới màn hình không khả dụng</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Đang chờ màn hình trả lời trên %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Đang tìm màn hình…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Trợ lý Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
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
        <translation>Trợ lý Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Trợ lý Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Phiên bản </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Bản quyền (C) Corvane. Bảo lưu mọi quyền.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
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
