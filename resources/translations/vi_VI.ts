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
    <name>GDetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>Trống:</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
    <name>ODetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>Trống:</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>Fix All Short</source>
        <translation>Sửa tất cả (ngắn)</translation>
    </message>
    <message>
        <source>Fix All Long</source>
        <translation>Sửa tất cả (dài)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>Instant Secure Erase</source>
        <translation>Xóa an toàn tức thì</translation>
    </message>
    <message>
        <source>Long Generic Test</source>
        <translation>Kiểm tra chung dài</translation>
    </message>
    <message>
        <source>Long Self Test</source>
        <translation>Tự kiểm tra dài</translation>
    </message>
    <message>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: xóa mật mã</translation>
    </message>
    <message>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: ghi đè</translation>
    </message>
    <message>
        <source>Set Max LBA</source>
        <translation>Đặt LBA tối đa</translation>
    </message>
    <message>
        <source>Short Generic Test</source>
        <translation>Kiểm tra chung ngắn</translation>
    </message>
    <message>
        <source>Short Self Test</source>
        <translation>Tự kiểm tra ngắn</translation>
    </message>
    <message>
        <source>Simple Overwrite</source>
        <translation>Ghi đè đơn giản</translation>
    </message>
    <message>
        <source>Spin Down</source>
        <translation>Dừng quay</translation>
    </message>
    <message>
        <source>Tunable Capacity</source>
        <translation>Dung lượng điều chỉnh được</translation>
    </message>
    <message>
        <source>Two Minute Test</source>
        <translation>Kiểm tra hai phút</translation>
    </message>
    <message>
        <source>Write Same Erase</source>
        <translation>Xóa bằng Write Same</translation>
    </message>
    <message>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: xóa khối</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Selected drive is boot drive</source>
        <translation>Ổ đĩa đã chọn là ổ khởi động</translation>
    </message>
    <message>
        <source>Partial log extracted</source>
        <translation>Chỉ trích xuất được một phần nhật ký</translation>
    </message>
    <message>
        <source>Multiple drives selected for operation</source>
        <translation>Đã chọn nhiều ổ đĩa cho thao tác</translation>
    </message>
    <message>
        <source>Operation not supported by drive</source>
        <translation>Ổ đĩa không hỗ trợ thao tác này</translation>
    </message>
    <message>
        <source>Tool cannot process this operation</source>
        <translation>Công cụ không thể xử lý thao tác này</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Thao tác đang được thực hiện</translation>
    </message>
    <message>
        <source>Operation aborted as tool has been closed</source>
        <translation>Thao tác bị hủy vì công cụ đã đóng</translation>
    </message>
    <message>
        <source>Invalid parameters for operation</source>
        <translation>Tham số thao tác không hợp lệ</translation>
    </message>
    <message>
        <source>Read LBA error count exceeded</source>
        <translation>Vượt quá số lỗi đọc LBA</translation>
    </message>
    <message>
        <source>Repair LBA count exceeded</source>
        <translation>Vượt quá số LBA cần sửa</translation>
    </message>
    <message>
        <source>Repair LBA failed</source>
        <translation>Sửa LBA thất bại</translation>
    </message>
    <message>
        <source>DST aborted</source>
        <translation>Tự kiểm tra bị hủy</translation>
    </message>
    <message>
        <source>DST not started</source>
        <translation>Tự kiểm tra chưa bắt đầu</translation>
    </message>
    <message>
        <source>DST failed</source>
        <translation>Tự kiểm tra thất bại</translation>
    </message>
    <message>
        <source>No valid error LBA found</source>
        <translation>Không tìm thấy LBA lỗi hợp lệ</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Tệp không hợp lệ</translation>
    </message>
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
