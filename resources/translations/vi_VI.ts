<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VI" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <source>Health</source>
        <translation>Tình trạng</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Tiện ích</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Accept license</source>
        <translation>Chấp nhận giấy phép</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>Vui lòng chọn một giao diện trong các tùy chọn dưới đây.</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <source>Detail</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Giao tiếp</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Ổ đĩa RAID</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <source>Event Polling Frequency</source>
        <translation>Tần suất kiểm tra sự kiện</translation>
    </message>
    <message>
        <source>SMART Polling Frequency</source>
        <translation>Tần suất kiểm tra SMART</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 giờ</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 giờ</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 giây</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 giây</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 giây</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <source>English</source>
        <translation>Tiếng Việt</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <source>Failed To Start</source>
        <translation>Không khởi động được</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Đã bắt đầu</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Đạt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>Vui lòng chọn một giao diện trong các tùy chọn dưới đây.</translation>
    </message>
</context>
</TS>
