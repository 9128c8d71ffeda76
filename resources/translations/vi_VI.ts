<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VI" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/settings/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation>Bản quyền © Drevane Systems. Bảo lưu mọi quyền.</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+92"/>
        <source>Health</source>
        <translation>Tình trạng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utility</source>
        <translation>Tiện ích</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+14"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Đang có thao tác thực hiện. Nếu đóng, ổ đĩa sẽ ở trạng thái dở dang. Vẫn muốn tiếp tục?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+86"/>
        <location line="+23"/>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+27"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+31"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+42"/>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>ConsumerMainGreen</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermaingreen.ui" line="+32"/>
        <source>ConsumerMainGreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainnotset.ui" line="+329"/>
        <location line="+291"/>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+222"/>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Submit</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Accept license</source>
        <translation>Chấp nhận giấy phép</translation>
    </message>
    <message>
        <location line="-656"/>
        <source>ConsumerMainNotSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+425"/>
        <location line="+13"/>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Please select a theme from the options below.</source>
        <translation>Vui lòng chọn một giao diện trong các tùy chọn dưới đây.</translation>
    </message>
</context>
<context>
    <name>ConsumerMainOrange</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainorange.ui" line="+35"/>
        <source>ConsumerMainOrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <location filename="../../gui/src/details/detaildialogbase.cpp" line="+84"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Detail</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Interface</source>
        <translation>Giao tiếp</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+22"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Power</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
</context>
<context>
    <name>DetailWidgetBase</name>
    <message>
        <location filename="../../gui/src/details/detailfill.cpp" line="+82"/>
        <source>No Threshold</source>
        <translation>Không có ngưỡng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation>Từng thất bại</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+59"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+18"/>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+32"/>
        <source>Attribute</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation>Chuẩn hóa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation>Tệ nhất</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation>Ngưỡng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation>Thô</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="-55"/>
        <source>IDE_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNKNOWN_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active</source>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Nhàn rỗi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>Chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Ngủ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Hoạt động hoặc nhàn rỗi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation>Dự trữ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Tiêu thụ điện tối thiểu, có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Các mức quản lý nguồn trung gian, có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Tiêu thụ điện tối thiểu, không có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Các mức quản lý nguồn trung gian, không có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Hiệu năng tối đa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Bật</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation>Không báo cáo</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+50"/>
        <source>IDE</source>
        <translation>IDE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME</source>
        <translation>NVME</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC</source>
        <translation>MMC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394</source>
        <translation>IEEE_1394</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="+51"/>
        <source>NVMe Disk</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>RAID Disk</source>
        <translation>Ổ đĩa RAID</translation>
    </message>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+116"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Running</source>
        <translation>đang chạy</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Retest is not supported for this operation.</source>
        <translation>Thao tác này không hỗ trợ kiểm tra lại.</translation>
    </message>
</context>
<context>
    <name>DrevaneMainWindow</name>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+68"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="+18"/>
        <source>A new version of Drevane is available.</source>
        <translation>Đã có phiên bản Drevane mới.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>Bạn có muốn tải xuống không?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+118"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation>Đã xảy ra lỗi, vui lòng khởi động lại ứng dụng để tiếp tục.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Kiểm tra Drevane thất bại.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation>Để kiểm tra tình trạng bảo hành Vornake và điều kiện được thay thế và/hoặc khôi phục dữ liệu, hãy nhấp vào &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;liên kết&lt;/a&gt; này.&lt;br&gt;&lt;br&gt;Tình trạng bảo hành sản phẩm Vornake phụ thuộc vào cách sản phẩm được bán. Nếu ổ đĩa của bạn là linh kiện tích hợp trong một hệ thống khác như máy tính cá nhân, máy trạm hoặc máy chủ tệp, hãy liên hệ nhà sản xuất hệ thống để được hỗ trợ bảo hành.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation>Vui lòng chờ trong khi hoàn tất thiết lập</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Đang có thao tác thực hiện. Nếu đóng, ổ đĩa sẽ ở trạng thái dở dang. Vẫn muốn tiếp tục?</translation>
    </message>
</context>
<context>
    <name>DriveNaming</name>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="-4"/>
        <source>%1 (namespace %2)</source>
        <extracomment>A drive&apos;s model, then the identifier of the NVMe namespace it is.</extracomment>
        <translation>%1 (không gian tên %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (RAID)</source>
        <extracomment>After a header&apos;s &quot;Disk&quot;: the number of a drive behind a RAID controller.</extracomment>
        <translation>%1 (RAID)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (NVMe)</source>
        <extracomment>After a header&apos;s &quot;Disk&quot;: the number of an NVMe controller&apos;s drive.</extracomment>
        <translation>%1 (NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVMe Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of an NVMe controller&apos;s drive, then its model.</extracomment>
        <translation>Ổ đĩa NVMe %1 - %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the drive&apos;s number, then its model.</extracomment>
        <translation>Ổ đĩa %1 - %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>RAID Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of a drive behind a RAID controller, then its model.</extracomment>
        <translation>Ổ đĩa RAID %1 - %2</translation>
    </message>
</context>
<context>
    <name>DriveOperation</name>
    <message>
        <location filename="../../app/src/core/drivescan.cpp" line="+92"/>
        <source>Failed LBA %1</source>
        <translation>LBA lỗi %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation>Trạng thái DST thất bại với lỗi %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation>Khối LBA lỗi [%1 : %2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation>Khối LBA lỗi [%1 : %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation>Quy trình tự kiểm tra đã bị máy chủ (host) dừng.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation>Quy trình tự kiểm tra đã bị máy chủ (host) ngắt bằng lệnh đặt lại phần cứng hoặc phần mềm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation>Đã xảy ra lỗi nghiêm trọng hoặc lỗi kiểm tra không xác định khi thiết bị đang thực hiện quy trình tự kiểm tra và thiết bị không thể hoàn tất quy trình này.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation>Tự kiểm tra đã hoàn tất với một thành phần kiểm tra thất bại và không xác định được thành phần nào.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation>Tự kiểm tra đã hoàn tất với thành phần kiểm tra điện thất bại.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation>Tự kiểm tra đã hoàn tất với thành phần kiểm tra servo và/hoặc tìm kiếm (seek) thất bại.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation>Tự kiểm tra đã hoàn tất với thành phần kiểm tra đọc thất bại.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation>Tự kiểm tra đã hoàn tất với một thành phần kiểm tra thất bại và thiết bị bị nghi ngờ hư hỏng do va chạm khi thao tác.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation>Tự kiểm tra nền đã bị ứng dụng khách dừng bằng lệnh SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation>Quy trình tự kiểm tra đã bị ứng dụng khách dừng bằng cách khác với lệnh SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation>Đã xảy ra lỗi không xác định khi máy chủ thiết bị đang xử lý tự kiểm tra và máy chủ thiết bị không thể hoàn tất tự kiểm tra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation>Tự kiểm tra đã hoàn tất với một phân đoạn kiểm tra thất bại và không xác định được phân đoạn nào.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation>Phân đoạn thứ nhất của tự kiểm tra thất bại.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation>Phân đoạn thứ hai của tự kiểm tra thất bại.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation>Một phân đoạn khác của tự kiểm tra thất bại.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation>Trạng thái dự trữ</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation>Thao tác đã bị dừng bởi lệnh Device Self-test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation>Thao tác đã bị dừng do đặt lại ở cấp bộ điều khiển (Controller Level Reset).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation>Thao tác đã bị dừng do một namespace bị xóa khỏi danh mục namespace.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation>Thao tác đã bị dừng do đang xử lý lệnh Format NVM.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation>Đã xảy ra lỗi nghiêm trọng hoặc lỗi kiểm tra không xác định khi bộ điều khiển đang thực hiện tự kiểm tra thiết bị và thao tác không hoàn tất.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation>Thao tác đã hoàn tất với một phân đoạn thất bại và không xác định được phân đoạn nào.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation>Thao tác đã hoàn tất với một hoặc nhiều phân đoạn thất bại; phân đoạn thất bại đầu tiên được ghi trong trường Segment Number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation>Thao tác đã bị dừng vì lý do không xác định.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation>Trạng thái không xác định %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation>DST chưa hoàn tất sau %1, thời gian hoàn tất dự kiến là %2. Đã gửi lệnh dừng DST.</translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/history/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation>Mức độ</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation>Ngày/giờ bắt đầu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation>Ngày/giờ kết thúc</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <location filename="../../gui/src/history/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation>Nghiêm trọng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation>Mức</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation>Ngày bắt đầu phải trước ngày kết thúc.</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/eventsettingsw.ui" line="+32"/>
        <source>Event Polling Frequency</source>
        <translation>Tần suất kiểm tra sự kiện</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>SMART Polling Frequency</source>
        <translation>Tần suất kiểm tra SMART</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+38"/>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>30 minutes</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hour</source>
        <translation>1 giờ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 hours</source>
        <translation>3 giờ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>5 seconds</source>
        <translation>5 giây</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10 seconds</source>
        <translation>10 giây</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>20 seconds</source>
        <translation>20 giây</translation>
    </message>
</context>
<context>
    <name>FormatDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/formatdialogbase.cpp" line="+74"/>
        <location line="+9"/>
        <location line="+45"/>
        <location line="+9"/>
        <location line="+31"/>
        <location line="+9"/>
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
</context>
<context>
    <name>GAdvancedW</name>
    <message>
        <location filename="../../gui/src/pages/gadvancedw.ui" line="+14"/>
        <source>gAdvanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Set Max LBA</source>
        <translation>Đặt LBA tối đa</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Dung lượng điều chỉnh được</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation>Dừng quay</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Trống:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
</context>
<context>
    <name>GEraseW</name>
    <message>
        <location filename="../../gui/src/pages/gerasew.ui" line="+20"/>
        <source>gErase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation>Dài</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Chọn tệp firmware</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation>Sửa tất cả (ngắn)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CẢNH BÁO: Hãy sao lưu dữ liệu. Sửa tất cả sẽ sửa và thay thế các khối hỏng. Kết quả khôi phục có thể khác nhau.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/gformatd.ui" line="+14"/>
        <location line="+60"/>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation>Cỡ sector</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation>Thông tin bảo vệ (PI)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation>Tùy chọn SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation>Bỏ danh sách lỗi phát sinh (GList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Tắt danh sách chính (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation>Tắt chứng nhận</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Dừng khi lỗi đọc danh sách</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation>Tùy chọn NVMe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation>Xóa dữ liệu người dùng</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Xóa mật mã</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation>Siêu dữ liệu</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation>Vị trí PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation>Xóa an toàn</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Đầu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Cuối</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA mở rộng</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Bộ đệm riêng</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Generic Test</source>
        <translation>Kiểm tra chung ngắn</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Life</source>
        <translation>Tuổi thọ</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation>Kiểm tra nhanh</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Tuổi thọ</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Kiểm tra nhanh</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>GHealthW</name>
    <message>
        <location filename="../../gui/src/pages/ghealthw.ui" line="+23"/>
        <source>gHealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Quick Tests</source>
        <translation>Kiểm tra nhanh</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation>Kiểm tra mở rộng</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation>Sửa tất cả</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation>Xóa an toàn tức thì</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Long</source>
        <translation>Sửa tất cả (dài)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CẢNH BÁO: Hãy sao lưu dữ liệu. Sửa tất cả sẽ sửa và thay thế các khối hỏng. Kết quả khôi phục có thể khác nhau.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/glonggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Generic Test</source>
        <translation>Kiểm tra chung dài</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Self Test</source>
        <translation>Tự kiểm tra dài</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GManageLogD</name>
    <message>
        <location filename="../../gui/src/history/gmanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>Quản lý nhật ký</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation>Chọn thao tác</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Xuất nhật ký</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Xóa nhật ký</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Chọn loại nhật ký</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Nhật ký SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Nhật ký sự kiện</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Tất cả nhật ký</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Thư mục xuất nhật ký</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Đường dẫn thư mục nhật ký</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GNotificationD</name>
    <message>
        <location filename="../../gui/src/dialogs/gnotificationd.ui" line="+14"/>
        <source>gnotificationdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/goverwriteerasefulld.ui" line="+14"/>
        <location line="+56"/>
        <source>Simple Overwrite</source>
        <translation>Ghi đè đơn giản</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeblockerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: xóa khối</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Thao tác xóa Sanitize này vẫn tiếp tục sau khi tắt và bật lại nguồn và không thể dừng. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizecryptod.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: xóa mật mã</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Thao tác xóa Sanitize này vẫn tiếp tục sau khi tắt và bật lại nguồn và không thể dừng. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeoverwrited.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: ghi đè</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Thao tác xóa Sanitize này vẫn tiếp tục sau khi tắt và bật lại nguồn và không thể dừng. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/gselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Self Test</source>
        <translation>Tự kiểm tra ngắn</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.ui" line="+14"/>
        <location line="+56"/>
        <source>Set Max LBA</source>
        <translation>Đặt LBA tối đa</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CẢNH BÁO: Chỉ có thể thực hiện thao tác này nếu dữ liệu người dùng trên ổ đĩa nhỏ hơn dung lượng trống cần thiết để thay đổi dung lượng.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA tối đa hiện tại</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Khôi phục dung lượng gốc</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>LBA tối đa mới</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Giá trị không hợp lệ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Nhập LBA trong phạm vi LBA hiện tại</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation>Dừng quay</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;This operation puts the drive in low power mode. Any operation will bring the drive back to normal operating mode.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;In the case of a HardDrive the platters will spindown.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Thao tác này đưa ổ đĩa vào chế độ tiết kiệm điện. Bất kỳ thao tác nào cũng sẽ đưa ổ đĩa về chế độ hoạt động bình thường.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Với ổ cứng HDD, các đĩa từ sẽ ngừng quay.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GTestResultD</name>
    <message>
        <location filename="../../gui/src/history/gtestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Trống:</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation>Dung lượng điều chỉnh được</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation>Kích thước hiện tại</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CẢNH BÁO: Chỉ có thể thực hiện thao tác này nếu dữ liệu người dùng trên ổ đĩa nhỏ hơn dung lượng trống cần thiết để thay đổi dung lượng.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Chuyển chế độ sang</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation>Tóm tắt thay đổi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Kích thước mới</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtwominuted.ui" line="+14"/>
        <location line="+56"/>
        <source>Two Minute Test</source>
        <translation>Kiểm tra hai phút</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.ui" line="+14"/>
        <location line="+50"/>
        <source>Write Same Erase</source>
        <translation>Xóa bằng Write Same</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA tối đa hiện tại</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA bắt đầu</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Phạm vi LBA</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Giá trị không hợp lệ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Nhập LBA bắt đầu trong phạm vi LBA hiện tại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Nhập phạm vi trong phạm vi LBA tối đa</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/shared/languagelist.cpp" line="+26"/>
        <source>English</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/languagesettingsw.ui" line="+14"/>
        <source>LanguageSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageLogDialogBase</name>
    <message>
        <location filename="../../gui/src/history/managelogdialogbase.cpp" line="+129"/>
        <source>Open Directory</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation>Vui lòng nhập đường dẫn thư mục hợp lệ.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation>Đã xuất nhật ký thành công. Các tệp đã tạo:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation>Không thể xuất một số nhật ký. Vui lòng kiểm tra thư mục.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation>Không có nhật ký để xuất.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation>Đã xóa thành công toàn bộ lịch sử của tất cả ổ đĩa trên máy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation>Không thể xóa nhật ký.</translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+30"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation>Không thể thực hiện thao tác này trên ổ khởi động</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation>Chỉ có thể thực hiện thao tác này trên một ổ đĩa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation>Ổ đĩa này không hỗ trợ thao tác này</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation>Công cụ không hỗ trợ thao tác này</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation>Đang có thao tác khác thực hiện trên ổ đĩa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation>Thao tác này không được hỗ trợ</translation>
    </message>
</context>
<context>
    <name>NvmeDetailW</name>
    <message>
        <location filename="../../gui/src/details/nvmedetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Mô tả ổ đĩa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Số model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Kích thước vật lý</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Dung lượng trống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Tên trình điều khiển</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Ngày phát hành</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Phiên bản trình điều khiển</translation>
    </message>
</context>
<context>
    <name>NvmeInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/nvmeinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Loại ổ đĩa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Loại giao tiếp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Vendor Id</source>
        <translation>PCIe Vendor ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Sub System Vendor Id</source>
        <translation>PCIe Subsystem Vendor ID</translation>
    </message>
</context>
<context>
    <name>NvmeSmartW</name>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancehdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OAdvancedW</name>
    <message>
        <location filename="../../gui/src/pages/oadvancedw.ui" line="+14"/>
        <source>oAdvanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Set Max LBA</source>
        <translation>Đặt LBA tối đa</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Dung lượng điều chỉnh được</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation>Dừng quay</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Trống:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
</context>
<context>
    <name>OEraseW</name>
    <message>
        <location filename="../../gui/src/pages/oerasew.ui" line="+20"/>
        <source>oErase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation>Dài</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Chọn tệp firmware</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation>Sửa tất cả (ngắn)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CẢNH BÁO: Hãy sao lưu dữ liệu. Sửa tất cả sẽ sửa và thay thế các khối hỏng. Kết quả khôi phục có thể khác nhau.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/oformatd.ui" line="+14"/>
        <location line="+47"/>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation>Thông tin bảo vệ (PI)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation>Cỡ sector</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation>Tùy chọn SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation>Tắt chứng nhận</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Dừng khi lỗi đọc danh sách</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Tắt danh sách chính (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation>Bỏ danh sách lỗi phát sinh (GList)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation>Xóa dữ liệu người dùng</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Xóa mật mã</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation>Xóa an toàn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation>Vị trí PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Đầu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Cuối</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA mở rộng</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Bộ đệm riêng</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation>Siêu dữ liệu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation>Tùy chọn NVMe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ogenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Generic Test</source>
        <translation>Kiểm tra chung ngắn</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Tuổi thọ</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation>Kiểm tra nhanh</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Tuổi thọ</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Kiểm tra nhanh</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Chi tiết ổ đĩa</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Xóa kết quả</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OHealthW</name>
    <message>
        <location filename="../../gui/src/pages/ohealthw.ui" line="+26"/>
        <source>oHealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Quick Tests</source>
        <translation>Kiểm tra nhanh</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation>Kiểm tra mở rộng</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation>Sửa tất cả</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation>Xóa an toàn tức thì</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation>Sửa tất cả (dài)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CẢNH BÁO: Hãy sao lưu dữ liệu. Sửa tất cả sẽ sửa và thay thế các khối hỏng. Kết quả khôi phục có thể khác nhau.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/olonggenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Generic Test</source>
        <translation>Kiểm tra chung dài</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Self Test</source>
        <translation>Tự kiểm tra dài</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OManageLogD</name>
    <message>
        <location filename="../../gui/src/history/omanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>Quản lý nhật ký</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation>Chọn thao tác</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Xuất nhật ký</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Xóa nhật ký</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Chọn loại nhật ký</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Nhật ký SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Nhật ký sự kiện</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Tất cả nhật ký</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Thư mục xuất nhật ký</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Đường dẫn thư mục nhật ký</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ONotificationD</name>
    <message>
        <location filename="../../gui/src/dialogs/onotificationd.ui" line="+14"/>
        <source>onotificationdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/ooverwriteerasefulld.ui" line="+14"/>
        <location line="+44"/>
        <source>Simple Overwrite</source>
        <translation>Ghi đè đơn giản</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeblockerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: xóa khối</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Thao tác xóa Sanitize này vẫn tiếp tục sau khi tắt và bật lại nguồn và không thể dừng. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizecryptod.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: xóa mật mã</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Thao tác xóa Sanitize này vẫn tiếp tục sau khi tắt và bật lại nguồn và không thể dừng. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeoverwrited.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: ghi đè</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Thao tác xóa Sanitize này vẫn tiếp tục sau khi tắt và bật lại nguồn và không thể dừng. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/oselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Self Test</source>
        <translation>Tự kiểm tra ngắn</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.ui" line="+14"/>
        <location line="+44"/>
        <source>Set Max LBA</source>
        <translation>Đặt LBA tối đa</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CẢNH BÁO: Chỉ có thể thực hiện thao tác này nếu dữ liệu người dùng trên ổ đĩa nhỏ hơn dung lượng trống cần thiết để thay đổi dung lượng.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA tối đa hiện tại</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Khôi phục dung lượng gốc</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>LBA tối đa mới</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Giá trị không hợp lệ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Nhập LBA trong phạm vi LBA hiện tại</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation>Dừng quay</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;This operation puts the drive in low power mode. Any operation will bring the drive back to normal operating mode.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;In the case of a HardDrive the platters will spindown.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Thao tác này đưa ổ đĩa vào chế độ tiết kiệm điện. Bất kỳ thao tác nào cũng sẽ đưa ổ đĩa về chế độ hoạt động bình thường.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Với ổ cứng HDD, các đĩa từ sẽ ngừng quay.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTestResultD</name>
    <message>
        <location filename="../../gui/src/history/otestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Trống:</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation>Dung lượng điều chỉnh được</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation>Kích thước hiện tại</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CẢNH BÁO: Chỉ có thể thực hiện thao tác này nếu dữ liệu người dùng trên ổ đĩa nhỏ hơn dung lượng trống cần thiết để thay đổi dung lượng.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Chuyển chế độ sang</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation>Tóm tắt thay đổi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Kích thước mới</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/otwominuted.ui" line="+14"/>
        <location line="+44"/>
        <source>Two Minute Test</source>
        <translation>Kiểm tra hai phút</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.ui" line="+14"/>
        <location line="+38"/>
        <source>Write Same Erase</source>
        <translation>Xóa bằng Write Same</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Thao tác này sẽ xóa toàn bộ dữ liệu trên ổ đĩa đã chọn. Bạn có chắc muốn xóa ổ đĩa không?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA tối đa hiện tại</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA bắt đầu</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Phạm vi LBA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Giá trị không hợp lệ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Nhập LBA bắt đầu trong phạm vi LBA hiện tại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Nhập phạm vi trong phạm vi LBA tối đa</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation>Sửa tất cả (ngắn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation>Sửa tất cả (dài)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Xóa an toàn tức thì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Kiểm tra chung dài</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation>Tự kiểm tra dài</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: xóa mật mã</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: ghi đè</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation>Đặt LBA tối đa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Kiểm tra chung ngắn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation>Tự kiểm tra ngắn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Ghi đè đơn giản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation>Dừng quay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation>Dung lượng điều chỉnh được</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation>Kiểm tra hai phút</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Xóa bằng Write Same</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: xóa khối</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation>Ổ đĩa đã chọn là ổ khởi động</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation>Chỉ trích xuất được một phần nhật ký</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation>Đã chọn nhiều ổ đĩa cho thao tác</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation>Ổ đĩa không hỗ trợ thao tác này</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation>Công cụ không thể xử lý thao tác này</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation>Thao tác đang được thực hiện</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation>Thao tác bị dừng vì công cụ đã đóng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation>Tham số thao tác không hợp lệ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation>Vượt quá số lỗi đọc LBA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation>Vượt quá số LBA cần sửa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation>Sửa LBA thất bại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation>Tự kiểm tra bị dừng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation>Tự kiểm tra chưa bắt đầu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation>Tự kiểm tra thất bại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation>Không tìm thấy LBA lỗi hợp lệ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation>Tệp không hợp lệ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed To Start</source>
        <translation>Không khởi động được</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started</source>
        <translation>Đã bắt đầu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Passed</source>
        <translation>Đạt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>OperationWidgetBase</name>
    <message>
        <location filename="../../gui/src/pages/pagebuttons.cpp" line="+7"/>
        <source>Short Self Test</source>
        <translation>Tự kiểm tra ngắn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Kiểm tra chung ngắn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long Self Test</source>
        <translation>Tự kiểm tra dài</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Kiểm tra chung dài</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation>Kiểm tra chung 2 phút</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation>Dài</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: xóa mật mã</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Xóa an toàn tức thì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: xóa khối</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: ghi đè</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Ghi đè đơn giản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Xóa bằng Write Same</translation>
    </message>
    <message>
        <location filename="../../gui/src/pages/operationwidgetbase.cpp" line="+137"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Select drives to run tests</source>
        <translation>Chọn ổ đĩa để chạy kiểm tra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation>ổ đĩa đã chọn</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Refresh is in progress</source>
        <translation>Đang làm mới</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/src/services/standardbuttontexts.cpp" line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation>Đã vượt quá bộ đếm số lần nhập mật khẩu thiết bị.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation>Đã hết số lần mở khóa tối đa. Vui lòng kiểm tra mật khẩu đang dùng. Nếu bạn dùng mật khẩu khôi phục để mở khóa ổ đĩa, hãy đảm bảo bit khả năng mật khẩu chủ (master password) của ổ đĩa được đặt đúng để chấp nhận mật khẩu khôi phục.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation>Đã đặt lại bộ đếm số lần nhập mật khẩu thiết bị.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation>Đã gỡ khóa mật khẩu. Giờ có thể dùng mật khẩu người dùng hoặc mật khẩu khôi phục.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation>APM đã tắt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation>APM đã bật.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation>Đã thêm thiết bị</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation>Đã tháo thiết bị</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation>Trạng thái nguồn của thiết bị đã đổi sang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation>từ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation>Mức APM hiện tại là</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation>Mức APM đã đổi sang</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Nhàn rỗi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>Chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Ngủ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Hoạt động hoặc nhàn rỗi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation>Trạng thái quản lý nguồn đã đổi sang Hoạt động. Ổ đĩa đã ở chế độ tiết kiệm điện và giờ đang tiêu thụ toàn bộ điện năng.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>Trạng thái quản lý nguồn đã đổi sang Nhàn rỗi. Ổ đĩa đã vào chế độ tiết kiệm điện. Bất kỳ truy cập nào cũng sẽ đưa ổ đĩa về trạng thái Hoạt động.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>Trạng thái quản lý nguồn đã đổi sang Chờ. Ổ đĩa đã vào chế độ tiết kiệm điện. Bất kỳ truy cập nào cũng sẽ đưa ổ đĩa về trạng thái Hoạt động.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation>Hệ điều hành đã gửi lệnh đưa ổ đĩa vào chế độ tiết kiệm điện.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation>Hệ điều hành đã gửi lệnh đưa ổ đĩa ra khỏi chế độ tiết kiệm điện.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation>Có sự cố khiến chương trình này không thể đọc trạng thái nguồn.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation>SEC1 - bảo mật tắt, không bị khóa, không đóng băng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation>SEC2 - bảo mật tắt, không bị khóa, đóng băng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation>SEC4 - bảo mật bật, bị khóa, không đóng băng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation>SEC5 - bảo mật bật, không bị khóa, không đóng băng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation>SEC6 - bảo mật bật, không bị khóa, đóng băng</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang SEC1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang SEC2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang SEC4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang SEC5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang SEC6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation>Trạng thái bảo mật của thiết bị đã đổi sang Không rõ.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation>Dự trữ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Tiêu thụ điện tối thiểu, có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Các mức quản lý nguồn trung gian, có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Tiêu thụ điện tối thiểu, không có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Các mức quản lý nguồn trung gian, không có chế độ chờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Hiệu năng tối đa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation>Kết quả đánh giá tình trạng tổng thể SMART: PASSED, nhưng ít nhất một thuộc tính SMART đã từng vượt ngưỡng.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation>Ổ đĩa hiện hoạt động bình thường. Nhật ký cho thấy có lỗi trước đây.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation>Kết quả đánh giá tình trạng tổng thể SMART: FAILED, ổ đĩa dự kiến sắp hỏng.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation>Ổ đĩa đã phát hiện tình trạng phần cứng có thể khiến ổ sớm bị hỏng.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation>Kết quả đánh giá tình trạng tổng thể SMART: FAILED vì ít nhất một thuộc tính SMART đã vượt ngưỡng.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation>Ổ đĩa đã phát hiện tình trạng phần cứng nằm ngoài phạm vi hoạt động.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation>Tình trạng tổng thể SMART không rõ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation>Không thể đọc trạng thái ổ đĩa.</translation>
    </message>
</context>
<context>
    <name>SasHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/sashdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Mô tả ổ đĩa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Số model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Kích thước vật lý</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Dung lượng trống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Kích thước sector logic (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Kích thước sector vật lý (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA tối đa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA tối đa gốc</translation>
    </message>
</context>
<context>
    <name>SasHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sashddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Loại ổ đĩa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Loại giao tiếp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Tốc độ giao tiếp SAS hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Phiên bản SAS hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Tốc độ giao tiếp SAS đã thỏa thuận</translation>
    </message>
</context>
<context>
    <name>SasHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/sashddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Số giờ hoạt động</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>Hỗ trợ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>Hỗ trợ PUIS</translation>
    </message>
</context>
<context>
    <name>SasHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sashddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Hỗ trợ bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Đã bật bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>Hỗ trợ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Đã khóa bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Đóng băng</translation>
    </message>
</context>
<context>
    <name>SasSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/sasssddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Mô tả ổ đĩa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Số model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Kích thước vật lý</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Dung lượng trống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Kích thước sector logic (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Kích thước sector vật lý (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA tối đa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA tối đa gốc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Tên trình điều khiển</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Ngày phát hành</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Phiên bản trình điều khiển</translation>
    </message>
</context>
<context>
    <name>SasSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sasssdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Loại ổ đĩa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Loại giao tiếp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Tốc độ giao tiếp SAS hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Phiên bản SAS hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Tốc độ giao tiếp SAS đã thỏa thuận</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation>Trạng thái nguồn liên kết SAS</translation>
    </message>
</context>
<context>
    <name>SasSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/sasssdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Trạng thái nguồn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Số giờ hoạt động</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>Hỗ trợ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>Hỗ trợ PUIS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Trạng thái APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Mức APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Trạng thái PUIS</translation>
    </message>
</context>
<context>
    <name>SasSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sasssdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Hỗ trợ bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Đã bật bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>Hỗ trợ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Đã khóa bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Đóng băng</translation>
    </message>
</context>
<context>
    <name>SataHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/satahdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Mô tả ổ đĩa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Số model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Kích thước vật lý</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Dung lượng trống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Kích thước sector logic (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Kích thước sector vật lý (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA tối đa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA tối đa gốc</translation>
    </message>
</context>
<context>
    <name>SataHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satahddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Loại ổ đĩa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Loại giao tiếp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Tốc độ giao tiếp SATA hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Phiên bản ATA hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Tốc độ giao tiếp SATA đã thỏa thuận</translation>
    </message>
</context>
<context>
    <name>SataHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/satahddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Số giờ hoạt động</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>Hỗ trợ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>Hỗ trợ PUIS</translation>
    </message>
</context>
<context>
    <name>SataHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satahddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Hỗ trợ bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Đã bật bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>Hỗ trợ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Đã khóa bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Đóng băng</translation>
    </message>
</context>
<context>
    <name>SataHddSmartW</name>
    <message>
        <location filename="../../gui/src/details/satahddsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/satassddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Mô tả ổ đĩa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Số model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Kích thước vật lý</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Dung lượng trống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Kích thước sector logic (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Kích thước sector vật lý (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA tối đa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA tối đa gốc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Tên trình điều khiển</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Ngày phát hành</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Phiên bản trình điều khiển</translation>
    </message>
</context>
<context>
    <name>SataSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satassdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Loại ổ đĩa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Loại giao tiếp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Tốc độ giao tiếp SATA hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Phiên bản ATA hỗ trợ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Tốc độ giao tiếp SATA đã thỏa thuận</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation>Trạng thái nguồn liên kết SATA</translation>
    </message>
</context>
<context>
    <name>SataSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/satassdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Trạng thái nguồn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Số giờ hoạt động</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>Hỗ trợ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>Hỗ trợ PUIS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Trạng thái APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Mức APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Trạng thái PUIS</translation>
    </message>
</context>
<context>
    <name>SataSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satassdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Hỗ trợ bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Đã bật bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>Hỗ trợ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Đã khóa bảo mật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Đóng băng</translation>
    </message>
</context>
<context>
    <name>SataSsdSmartW</name>
    <message>
        <location filename="../../gui/src/details/satassdsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <location filename="../../gui/src/settings/settingsd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/settingsd.cpp" line="+33"/>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The setting could not be saved. It holds until the program is closed.</source>
        <translation>Không thể lưu cài đặt. Cài đặt chỉ có hiệu lực đến khi đóng chương trình.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation>Ngôn ngữ này đã được chọn.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation>Giao diện này đã được chọn.</translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/history/testresultdialogbase.cpp" line="+46"/>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/themesettingsw.ui" line="+14"/>
        <source>ThemeSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+41"/>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select a theme from the options below.</source>
        <translation>Vui lòng chọn một giao diện trong các tùy chọn dưới đây.</translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation>Tối ưu hiệu năng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation>Chế độ tối ưu hiệu năng: tăng hiệu năng ghi ngẫu nhiên. Dung lượng khả dụng sẽ giảm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation>Tối ưu dung lượng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation>Chế độ tối ưu dung lượng: tăng dung lượng để lưu toàn bộ dữ liệu. Hiệu năng ngẫu nhiên có thể bị ảnh hưởng.</translation>
    </message>
</context>
<context>
    <name>UtilityW</name>
    <message>
        <location filename="../../gui/src/utility/utilityw.ui" line="+31"/>
        <source>UtilityW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Tool Update</source>
        <translation>Cập nhật công cụ</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation>Liên kết đến bản nâng cấp của công cụ này.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation>Tạo USB khởi động</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation>Tạo USB khởi động sẽ tạo một ổ USB khởi động được chạy phiên bản Linux của Drevane.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation>Orrindale</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation>Liên kết đến phần mềm Orrindale dùng để tạo và định dạng phân vùng, sao chép (clone) dữ liệu sang ổ đĩa mới và sao lưu dữ liệu. Tính năng này chỉ có trên Windows.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation>Quản lý nhật ký</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation>Thao tác này quản lý dữ liệu lịch sử sự kiện và thuộc tính SMART phục vụ kiểm toán.</translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation>Tính năng đang được phát triển và sẽ sớm ra mắt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation>Có vẻ phiên bản Drevane mới nhất đã được cài đặt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation>Không kiểm tra được phiên bản Drevane mới hơn.</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="-3"/>
        <source>A new version of Drevane is available.</source>
        <translation>Đã có phiên bản Drevane mới.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>Bạn có muốn tải xuống không?</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Đang có thao tác thực hiện. Nếu đóng, ổ đĩa sẽ ở trạng thái dở dang. Vẫn muốn tiếp tục?</translation>
    </message>
</context>
</TS>
