<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/settings/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation>ลิขสิทธิ์ © Drevane Systems สงวนลิขสิทธิ์</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+92"/>
        <source>Health</source>
        <translation>สุขภาพ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase</source>
        <translation>ลบข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utility</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+14"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>มีการดำเนินการที่กำลังทำงานอยู่ หากปิดโปรแกรม ไดรฟ์จะค้างอยู่ในสถานะไม่สมบูรณ์ ยังต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+86"/>
        <location line="+23"/>
        <source>Events</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+27"/>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+31"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+42"/>
        <source>Help</source>
        <translation>วิธีใช้</translation>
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
        <location filename="../../gui/src/mainpage/consumermainnotset.ui" line="+32"/>
        <source>ConsumerMainNotSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+297"/>
        <location line="+291"/>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <location line="-223"/>
        <source>Please select a theme from the options below.</source>
        <translation>โปรดเลือกธีมจากตัวเลือกด้านล่าง</translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+222"/>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Accept license</source>
        <translation>ยอมรับสัญญาอนุญาต</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Submit</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <location line="-385"/>
        <location line="+13"/>
        <source>Selected</source>
        <translation>เลือกแล้ว</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Interface</source>
        <translation>อินเทอร์เฟซ</translation>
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
        <translation>พลังงาน</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
</context>
<context>
    <name>DetailWidgetBase</name>
    <message>
        <location filename="../../gui/src/details/detailfill.cpp" line="+82"/>
        <source>No Threshold</source>
        <translation>ไม่มีค่าเกณฑ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation>เคยล้มเหลว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+59"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+18"/>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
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
        <translation>แอตทริบิวต์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation>ปัจจุบัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation>แย่ที่สุด</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation>เกณฑ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation>ค่าดิบ</translation>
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
        <translation>ทำงาน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>สแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>สลีป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>ทำงานหรือว่าง</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation>สงวนไว้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>ใช้พลังงานต่ำสุด พร้อมสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>ระดับการจัดการพลังงานระดับกลาง พร้อมสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>ใช้พลังงานต่ำสุด ไม่มีสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>ระดับการจัดการพลังงานระดับกลาง ไม่มีสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>ประสิทธิภาพสูงสุด</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation>ไม่ได้รายงาน</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation>ค่า</translation>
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
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="+51"/>
        <source>NVMe Disk</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>RAID Disk</source>
        <translation>ดิสก์ RAID</translation>
    </message>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+116"/>
        <source>N/A</source>
        <translation>ไม่มีข้อมูล</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Running</source>
        <translation>กำลังทำงาน</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Retest is not supported for this operation.</source>
        <translation>การดำเนินการนี้ไม่รองรับการทดสอบซ้ำ</translation>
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
        <translation>มี Drevane เวอร์ชันใหม่แล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>ต้องการดาวน์โหลดหรือไม่</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+118"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation>เกิดข้อผิดพลาด โปรดรีสตาร์ทแอปพลิเคชันเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;การทดสอบ Drevane ล้มเหลว&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation>หากต้องการตรวจสอบสถานะการรับประกันของ Vornake และสิทธิ์ในการเปลี่ยนสินค้าและ/หรือกู้คืนข้อมูล ให้คลิก&lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;ลิงก์&lt;/a&gt;นี้&lt;br&gt;&lt;br&gt;สถานะการรับประกันผลิตภัณฑ์ Vornake ขึ้นอยู่กับช่องทางการจำหน่ายผลิตภัณฑ์ หากไดรฟ์ของคุณเป็นส่วนประกอบที่ติดตั้งอยู่ในระบบอื่น เช่น คอมพิวเตอร์ส่วนบุคคล เวิร์กสเตชัน หรือไฟล์เซิร์ฟเวอร์ โปรดติดต่อผู้ผลิตระบบเพื่อรับการสนับสนุนด้านการรับประกัน</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation>โปรดรอสักครู่ระหว่างการตั้งค่าให้เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>มีการดำเนินการที่กำลังทำงานอยู่ หากปิดโปรแกรม ไดรฟ์จะค้างอยู่ในสถานะไม่สมบูรณ์ ยังต้องการดำเนินการต่อหรือไม่</translation>
    </message>
</context>
<context>
    <name>DriveNaming</name>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="-4"/>
        <source>%1 (namespace %2)</source>
        <extracomment>A drive&apos;s model, then the identifier of the NVMe namespace it is.</extracomment>
        <translation>%1 (เนมสเปซ %2)</translation>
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
        <translation>ดิสก์ NVMe %1 - %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the drive&apos;s number, then its model.</extracomment>
        <translation>ดิสก์ %1 - %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>RAID Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of a drive behind a RAID controller, then its model.</extracomment>
        <translation>ดิสก์ RAID %1 - %2</translation>
    </message>
</context>
<context>
    <name>DriveOperation</name>
    <message>
        <location filename="../../app/src/core/drivescan.cpp" line="+92"/>
        <source>Failed LBA %1</source>
        <translation>LBA ที่ล้มเหลว %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation>สถานะ DST ล้มเหลว รหัสข้อผิดพลาด %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation>บล็อก LBA ที่ล้มเหลว [%1 : %2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation>บล็อก LBA ที่ล้มเหลว [%1 : %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation>โฮสต์หยุดขั้นตอนการทดสอบตัวเองกลางคัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation>โฮสต์ขัดจังหวะขั้นตอนการทดสอบตัวเองด้วยการรีเซ็ตฮาร์ดแวร์หรือซอฟต์แวร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation>เกิดข้อผิดพลาดร้ายแรงหรือข้อผิดพลาดการทดสอบที่ไม่ทราบสาเหตุขณะอุปกรณ์ทำการทดสอบตัวเอง และอุปกรณ์ไม่สามารถทดสอบตัวเองจนเสร็จได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation>การทดสอบตัวเองเสร็จสิ้น โดยมีองค์ประกอบการทดสอบที่ล้มเหลว และไม่ทราบว่าเป็นองค์ประกอบใด</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation>การทดสอบตัวเองเสร็จสิ้น โดยองค์ประกอบด้านไฟฟ้าของการทดสอบล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation>การทดสอบตัวเองเสร็จสิ้น โดยองค์ประกอบการทดสอบเซอร์โวและ/หรือการค้นหา (seek) ล้มเหลว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation>การทดสอบตัวเองเสร็จสิ้น โดยองค์ประกอบการอ่านของการทดสอบล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation>การทดสอบตัวเองเสร็จสิ้น โดยมีองค์ประกอบการทดสอบที่ล้มเหลว และสงสัยว่าอุปกรณ์เสียหายจากการจัดการ (handling damage)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation>ไคลเอ็นต์แอปพลิเคชันหยุดการทดสอบตัวเองเบื้องหลังกลางคันด้วยคำสั่ง SEND DIAGNOSTIC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation>ไคลเอ็นต์แอปพลิเคชันหยุดขั้นตอนการทดสอบตัวเองกลางคันด้วยวิธีอื่นที่ไม่ใช่คำสั่ง SEND DIAGNOSTIC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่ทราบสาเหตุขณะเซิร์ฟเวอร์อุปกรณ์ประมวลผลการทดสอบตัวเอง และเซิร์ฟเวอร์อุปกรณ์ไม่สามารถทดสอบตัวเองจนเสร็จได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation>การทดสอบตัวเองเสร็จสิ้น โดยมีเซกเมนต์การทดสอบที่ล้มเหลว และไม่ทราบว่าเป็นเซกเมนต์ใด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation>เซกเมนต์แรกของการทดสอบตัวเองล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation>เซกเมนต์ที่สองของการทดสอบตัวเองล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation>เซกเมนต์อื่นของการทดสอบตัวเองล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation>สถานะที่สงวนไว้</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation>การดำเนินการถูกหยุดกลางคันโดยคำสั่ง Device Self-test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation>การดำเนินการถูกหยุดกลางคันโดยการรีเซ็ตระดับคอนโทรลเลอร์ (Controller Level Reset)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation>การดำเนินการถูกหยุดกลางคันเนื่องจากมีการนำเนมสเปซออกจากรายการเนมสเปซ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation>การดำเนินการถูกหยุดกลางคันเนื่องจากมีการประมวลผลคำสั่ง Format NVM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation>เกิดข้อผิดพลาดร้ายแรงหรือข้อผิดพลาดการทดสอบที่ไม่ทราบสาเหตุขณะคอนโทรลเลอร์ทำการทดสอบตัวเองของอุปกรณ์ และการดำเนินการไม่เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation>การดำเนินการเสร็จสิ้น โดยมีเซกเมนต์ที่ล้มเหลว และไม่ทราบว่าเป็นเซกเมนต์ใด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation>การดำเนินการเสร็จสิ้น โดยมีเซกเมนต์ที่ล้มเหลวอย่างน้อยหนึ่งเซกเมนต์ เซกเมนต์แรกที่ล้มเหลวระบุไว้ในฟิลด์ Segment Number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation>การดำเนินการถูกหยุดกลางคันโดยไม่ทราบสาเหตุ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation>สถานะที่ไม่รู้จัก %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation>DST ยังไม่เสร็จหลังจาก %1 โดยเวลาที่คาดว่าจะเสร็จคือ %2 ส่งคำสั่งหยุด DST แล้ว</translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/history/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation>ความรุนแรง</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation>วันที่/เวลาเริ่มต้น</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation>วันที่/เวลาสิ้นสุด</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <location filename="../../gui/src/history/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation>วิกฤต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation>ระดับ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>รหัส</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation>วันที่เริ่มต้นต้องอยู่ก่อนวันที่สิ้นสุด</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/eventsettingsw.ui" line="+14"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Polling Frequency</source>
        <translation>ความถี่ในการตรวจสอบเหตุการณ์</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+38"/>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>30 minutes</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hour</source>
        <translation>1 ชั่วโมง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 hours</source>
        <translation>3 ชั่วโมง</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>5 seconds</source>
        <translation>5 วินาที</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10 seconds</source>
        <translation>10 วินาที</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>20 seconds</source>
        <translation>20 วินาที</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SMART Polling Frequency</source>
        <translation>ความถี่ในการตรวจสอบ SMART</translation>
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
        <translation>ปัจจุบัน</translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>เฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>เฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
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
        <translation>ตั้งค่า LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>ความจุที่ปรับได้</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation>หยุดหมุน</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>ว่าง:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>ดิสก์</translation>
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
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation>แบบสั้น</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation>แบบยาว</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation>เรียกดู</translation>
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
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>เลือกไฟล์เฟิร์มแวร์</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation>ซ่อมทั้งหมด (สั้น)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ข้อควรระวัง: สำรองข้อมูลของคุณ ซ่อมทั้งหมดจะซ่อมและแทนที่บล็อกเสีย ผลลัพธ์อาจแตกต่างกัน</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/gformatd.ui" line="+14"/>
        <location line="+60"/>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation>ขนาดเซกเตอร์</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation>ข้อมูลการป้องกัน (PI)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation>ตัวเลือก SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation>ละทิ้งรายการข้อบกพร่องที่เกิดใหม่ (GList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>ปิดใช้รายการหลัก (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation>ปิดใช้การรับรอง (Certification)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>หยุดเมื่ออ่านรายการผิดพลาด</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation>ตัวเลือก NVMe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation>ลบข้อมูลผู้ใช้</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>ลบแบบเข้ารหัส</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation>เมตาดาต้า</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation>ตำแหน่ง PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation>ลบอย่างปลอดภัย</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>ส่วนต้น</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>ส่วนท้าย</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA แบบขยาย</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>บัฟเฟอร์แยก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Generic Test</source>
        <translation>ทดสอบทั่วไปแบบสั้น</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Free</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Life</source>
        <translation>อายุการใช้งาน</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation>ทดสอบด่วน</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>อายุการใช้งาน</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>ทดสอบด่วน</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ทดสอบด่วน</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation>ทดสอบขยาย</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation>ซ่อมทั้งหมด</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation>ลบอย่างปลอดภัยทันที</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Long</source>
        <translation>ซ่อมทั้งหมด (ยาว)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ข้อควรระวัง: สำรองข้อมูลของคุณ ซ่อมทั้งหมดจะซ่อมและแทนที่บล็อกเสีย ผลลัพธ์อาจแตกต่างกัน</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/glonggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Generic Test</source>
        <translation>ทดสอบทั่วไปแบบยาว</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Self Test</source>
        <translation>ทดสอบตัวเองแบบยาว</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GManageLogD</name>
    <message>
        <location filename="../../gui/src/history/gmanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>จัดการบันทึก</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation>เลือกการดำเนินการ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>ส่งออกบันทึก</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>ล้างบันทึก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>เลือกประเภทบันทึก</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>บันทึก SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>โฟลเดอร์สำหรับส่งออกบันทึก</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>พาธโฟลเดอร์บันทึก</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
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
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/goverwriteerasefulld.ui" line="+14"/>
        <location line="+56"/>
        <source>Simple Overwrite</source>
        <translation>เขียนทับแบบง่าย</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeblockerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: ลบบล็อก</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก การลบแบบ Sanitize นี้จะดำเนินต่อแม้ปิดและเปิดเครื่องใหม่ และไม่สามารถหยุดได้ คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizecryptod.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: ลบแบบเข้ารหัส</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก การลบแบบ Sanitize นี้จะดำเนินต่อแม้ปิดและเปิดเครื่องใหม่ และไม่สามารถหยุดได้ คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeoverwrited.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: เขียนทับ</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก การลบแบบ Sanitize นี้จะดำเนินต่อแม้ปิดและเปิดเครื่องใหม่ และไม่สามารถหยุดได้ คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/gselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Self Test</source>
        <translation>ทดสอบตัวเองแบบสั้น</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.ui" line="+14"/>
        <location line="+56"/>
        <source>Set Max LBA</source>
        <translation>ตั้งค่า LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ข้อควรระวัง: คุณจะทำการดำเนินการนี้ได้ก็ต่อเมื่อข้อมูลผู้ใช้ในไดรฟ์มีน้อยกว่าพื้นที่ว่างที่ต้องใช้ในการเปลี่ยนความจุ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA สูงสุดปัจจุบัน</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>คืนค่าความจุดั้งเดิม</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>LBA สูงสุดใหม่</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>ค่าที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>ป้อน LBA ที่อยู่ในช่วง LBA ปัจจุบัน</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation>หยุดหมุน</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;การดำเนินการนี้จะทำให้ไดรฟ์เข้าสู่โหมดพลังงานต่ำ การดำเนินการใดๆ จะทำให้ไดรฟ์กลับสู่โหมดการทำงานปกติ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;สำหรับฮาร์ดดิสก์ จานแม่เหล็กจะหยุดหมุน&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GTestResultD</name>
    <message>
        <location filename="../../gui/src/history/gtestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>ว่าง:</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation>ความจุที่ปรับได้</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation>ขนาดปัจจุบัน</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ข้อควรระวัง: คุณจะทำการดำเนินการนี้ได้ก็ต่อเมื่อข้อมูลผู้ใช้ในไดรฟ์มีน้อยกว่าพื้นที่ว่างที่ต้องใช้ในการเปลี่ยนความจุ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>เปลี่ยนโหมดเป็น</translation>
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
        <translation>สรุปการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>ขนาดใหม่</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtwominuted.ui" line="+14"/>
        <location line="+56"/>
        <source>Two Minute Test</source>
        <translation>ทดสอบ 2 นาที</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.ui" line="+14"/>
        <location line="+50"/>
        <source>Write Same Erase</source>
        <translation>ลบด้วย Write Same</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA สูงสุดปัจจุบัน</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA เริ่มต้น</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>ช่วง LBA</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>ค่าที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>ป้อน LBA เริ่มต้นที่อยู่ในช่วง LBA ปัจจุบัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>ป้อนช่วงที่อยู่ภายในช่วง LBA สูงสุด</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/shared/languagelist.cpp" line="+26"/>
        <source>English</source>
        <translation>ภาษาไทย</translation>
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
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation>โปรดป้อนพาธโฟลเดอร์ที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation>ส่งออกบันทึกสำเร็จแล้ว ไฟล์ที่สร้างขึ้น:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation>ไม่สามารถส่งออกบันทึกบางรายการได้ โปรดตรวจสอบโฟลเดอร์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation>ไม่มีบันทึกที่จะส่งออก</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation>ล้างประวัติทั้งหมดของไดรฟ์ทุกตัวในเครื่องนี้สำเร็จแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation>ไม่สามารถล้างบันทึกได้</translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+30"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation>ไม่สามารถทำการดำเนินการนี้กับไดรฟ์สำหรับบูตได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation>ทำการดำเนินการนี้ได้กับไดรฟ์เพียงตัวเดียวเท่านั้น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation>ไดรฟ์นี้ไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation>โปรแกรมไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation>มีการดำเนินการอื่นกำลังทำงานอยู่ในไดรฟ์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation>ไม่รองรับการดำเนินการนี้</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>คำอธิบายไดรฟ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>หมายเลขรุ่น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>ฟอร์มแฟกเตอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>ชื่อไดรเวอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>วันที่เผยแพร่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>เวอร์ชันไดรเวอร์</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>ประเภทไดรฟ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>ประเภทอินเทอร์เฟซ</translation>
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
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>เฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>เฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ตั้งค่า LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>ความจุที่ปรับได้</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation>หยุดหมุน</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>ว่าง:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>ดิสก์</translation>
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
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation>แบบสั้น</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation>แบบยาว</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation>เรียกดู</translation>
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
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>เลือกไฟล์เฟิร์มแวร์</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation>ซ่อมทั้งหมด (สั้น)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ข้อควรระวัง: สำรองข้อมูลของคุณ ซ่อมทั้งหมดจะซ่อมและแทนที่บล็อกเสีย ผลลัพธ์อาจแตกต่างกัน</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/oformatd.ui" line="+14"/>
        <location line="+47"/>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation>ข้อมูลการป้องกัน (PI)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation>ขนาดเซกเตอร์</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation>ตัวเลือก SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation>ปิดใช้การรับรอง (Certification)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>หยุดเมื่ออ่านรายการผิดพลาด</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>ปิดใช้รายการหลัก (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation>ละทิ้งรายการข้อบกพร่องที่เกิดใหม่ (GList)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation>ลบข้อมูลผู้ใช้</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>ลบแบบเข้ารหัส</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation>ลบอย่างปลอดภัย</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation>ตำแหน่ง PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>ส่วนต้น</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>ส่วนท้าย</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA แบบขยาย</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>บัฟเฟอร์แยก</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation>เมตาดาต้า</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation>ตัวเลือก NVMe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ogenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Generic Test</source>
        <translation>ทดสอบทั่วไปแบบสั้น</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Free</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>อายุการใช้งาน</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation>ทดสอบด่วน</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>อายุการใช้งาน</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>ทดสอบด่วน</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>ทดสอบซ้ำ</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>ล้างผล</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ทดสอบด่วน</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation>ทดสอบขยาย</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation>ซ่อมทั้งหมด</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation>ลบอย่างปลอดภัยทันที</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation>ซ่อมทั้งหมด (ยาว)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ข้อควรระวัง: สำรองข้อมูลของคุณ ซ่อมทั้งหมดจะซ่อมและแทนที่บล็อกเสีย ผลลัพธ์อาจแตกต่างกัน</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/olonggenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Generic Test</source>
        <translation>ทดสอบทั่วไปแบบยาว</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Self Test</source>
        <translation>ทดสอบตัวเองแบบยาว</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OManageLogD</name>
    <message>
        <location filename="../../gui/src/history/omanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>จัดการบันทึก</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation>เลือกการดำเนินการ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>ส่งออกบันทึก</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>ล้างบันทึก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>เลือกประเภทบันทึก</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>บันทึก SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>โฟลเดอร์สำหรับส่งออกบันทึก</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>พาธโฟลเดอร์บันทึก</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OK</source>
        <translation>ตกลง</translation>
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
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/ooverwriteerasefulld.ui" line="+14"/>
        <location line="+44"/>
        <source>Simple Overwrite</source>
        <translation>เขียนทับแบบง่าย</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeblockerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: ลบบล็อก</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก การลบแบบ Sanitize นี้จะดำเนินต่อแม้ปิดและเปิดเครื่องใหม่ และไม่สามารถหยุดได้ คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizecryptod.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: ลบแบบเข้ารหัส</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก การลบแบบ Sanitize นี้จะดำเนินต่อแม้ปิดและเปิดเครื่องใหม่ และไม่สามารถหยุดได้ คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeoverwrited.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: เขียนทับ</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก การลบแบบ Sanitize นี้จะดำเนินต่อแม้ปิดและเปิดเครื่องใหม่ และไม่สามารถหยุดได้ คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/oselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Self Test</source>
        <translation>ทดสอบตัวเองแบบสั้น</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.ui" line="+14"/>
        <location line="+44"/>
        <source>Set Max LBA</source>
        <translation>ตั้งค่า LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ข้อควรระวัง: คุณจะทำการดำเนินการนี้ได้ก็ต่อเมื่อข้อมูลผู้ใช้ในไดรฟ์มีน้อยกว่าพื้นที่ว่างที่ต้องใช้ในการเปลี่ยนความจุ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA สูงสุดปัจจุบัน</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>คืนค่าความจุดั้งเดิม</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>LBA สูงสุดใหม่</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>ค่าที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>ป้อน LBA ที่อยู่ในช่วง LBA ปัจจุบัน</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation>หยุดหมุน</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;การดำเนินการนี้จะทำให้ไดรฟ์เข้าสู่โหมดพลังงานต่ำ การดำเนินการใดๆ จะทำให้ไดรฟ์กลับสู่โหมดการทำงานปกติ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;สำหรับฮาร์ดดิสก์ จานแม่เหล็กจะหยุดหมุน&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OTestResultD</name>
    <message>
        <location filename="../../gui/src/history/otestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>ว่าง:</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation>ความจุที่ปรับได้</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation>ขนาดปัจจุบัน</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ข้อควรระวัง: คุณจะทำการดำเนินการนี้ได้ก็ต่อเมื่อข้อมูลผู้ใช้ในไดรฟ์มีน้อยกว่าพื้นที่ว่างที่ต้องใช้ในการเปลี่ยนความจุ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>เปลี่ยนโหมดเป็น</translation>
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
        <translation>สรุปการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>ขนาดใหม่</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/otwominuted.ui" line="+14"/>
        <location line="+44"/>
        <source>Two Minute Test</source>
        <translation>ทดสอบ 2 นาที</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.ui" line="+14"/>
        <location line="+38"/>
        <source>Write Same Erase</source>
        <translation>ลบด้วย Write Same</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>การดำเนินการนี้จะลบข้อมูลทั้งหมดในไดรฟ์ที่เลือก คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลในไดรฟ์</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA สูงสุดปัจจุบัน</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA เริ่มต้น</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>ช่วง LBA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>ค่าที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>ป้อน LBA เริ่มต้นที่อยู่ในช่วง LBA ปัจจุบัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>ป้อนช่วงที่อยู่ภายในช่วง LBA สูงสุด</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation>ซ่อมทั้งหมด (สั้น)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation>ซ่อมทั้งหมด (ยาว)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>ลบอย่างปลอดภัยทันที</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>ทดสอบทั่วไปแบบยาว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation>ทดสอบตัวเองแบบยาว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: ลบแบบเข้ารหัส</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: เขียนทับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation>ตั้งค่า LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>ทดสอบทั่วไปแบบสั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation>ทดสอบตัวเองแบบสั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>เขียนทับแบบง่าย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation>หยุดหมุน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation>ความจุที่ปรับได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation>ทดสอบ 2 นาที</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>ลบด้วย Write Same</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: ลบบล็อก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation>ไดรฟ์ที่เลือกเป็นไดรฟ์สำหรับบูต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation>ดึงบันทึกออกมาได้เพียงบางส่วน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation>เลือกไดรฟ์มากกว่าหนึ่งตัวสำหรับการดำเนินการ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation>ไดรฟ์ไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation>โปรแกรมไม่สามารถประมวลผลการดำเนินการนี้ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation>การดำเนินการกำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation>การดำเนินการถูกหยุดกลางคันเนื่องจากปิดโปรแกรม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation>พารามิเตอร์ของการดำเนินการไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation>จำนวนข้อผิดพลาดในการอ่าน LBA เกินขีดจำกัด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation>จำนวน LBA ที่ต้องซ่อมเกินขีดจำกัด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation>ซ่อม LBA ไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation>การทดสอบตัวเองหยุดกลางคัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation>การทดสอบตัวเองไม่ได้เริ่ม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation>การทดสอบตัวเองล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation>ไม่พบ LBA ที่มีข้อผิดพลาดที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation>ไฟล์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed To Start</source>
        <translation>เริ่มต้นไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started</source>
        <translation>เริ่มแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>หยุดกลางคัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Passed</source>
        <translation>ผ่าน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
</context>
<context>
    <name>OperationWidgetBase</name>
    <message>
        <location filename="../../gui/src/pages/pagebuttons.cpp" line="+7"/>
        <source>Short Self Test</source>
        <translation>ทดสอบตัวเองแบบสั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>ทดสอบทั่วไปแบบสั้น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long Self Test</source>
        <translation>ทดสอบตัวเองแบบยาว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>ทดสอบทั่วไปแบบยาว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation>ทดสอบทั่วไป 2 นาที</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation>แบบยาว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation>แบบสั้น</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: ลบแบบเข้ารหัส</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>ลบอย่างปลอดภัยทันที</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: ลบบล็อก</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: เขียนทับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>เขียนทับแบบง่าย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>ลบด้วย Write Same</translation>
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
        <translation>เลือกไดรฟ์เพื่อทำการทดสอบ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Refresh is in progress</source>
        <translation>กำลังรีเฟรช</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/src/services/standardbuttontexts.cpp" line="+9"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>ไม่ใช่(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation>ตัวนับจำนวนครั้งที่ป้อนรหัสผ่านของอุปกรณ์เกินขีดจำกัด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation>จำนวนครั้งสูงสุดในการปลดล็อกหมดแล้ว โปรดตรวจสอบรหัสผ่านที่คุณใช้ หากคุณใช้รหัสผ่านกู้คืนเพื่อปลดล็อกไดรฟ์ ตรวจสอบให้แน่ใจว่าได้ตั้งค่าบิตความสามารถรหัสผ่านหลัก (master password) ของไดรฟ์ให้ยอมรับรหัสผ่านกู้คืนอย่างถูกต้อง</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation>รีเซ็ตตัวนับจำนวนครั้งที่ป้อนรหัสผ่านของอุปกรณ์แล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation>ปลดการล็อกด้วยรหัสผ่านแล้ว สามารถใช้รหัสผ่านผู้ใช้หรือรหัสผ่านกู้คืนได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation>ปิดใช้งาน APM แล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation>เปิดใช้งาน APM แล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation>เพิ่มอุปกรณ์แล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation>นำอุปกรณ์ออกแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation>สถานะพลังงานของอุปกรณ์เปลี่ยนเป็น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation>จาก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation>ระดับ APM ปัจจุบันคือ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation>ระดับ APM เปลี่ยนเป็น</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation>ทำงาน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>สแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>สลีป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>ทำงานหรือว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation>สถานะการจัดการพลังงานเปลี่ยนเป็น “ทำงาน” ดิสก์เคยอยู่ในโหมดประหยัดพลังงานและขณะนี้ใช้พลังงานเต็มที่</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>สถานะการจัดการพลังงานเปลี่ยนเป็น “ว่าง” ดิสก์เข้าสู่โหมดประหยัดพลังงาน การเข้าถึงใดๆ จะทำให้ไดรฟ์กลับสู่สถานะ “ทำงาน”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>สถานะการจัดการพลังงานเปลี่ยนเป็น “สแตนด์บาย” ดิสก์เข้าสู่โหมดประหยัดพลังงาน การเข้าถึงใดๆ จะทำให้ไดรฟ์กลับสู่สถานะ “ทำงาน”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation>ระบบปฏิบัติการส่งคำสั่งให้ดิสก์เข้าสู่โหมดประหยัดพลังงาน</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation>ระบบปฏิบัติการส่งคำสั่งให้ดิสก์ออกจากโหมดประหยัดพลังงาน</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation>มีบางอย่างขัดขวางไม่ให้โปรแกรมนี้อ่านสถานะพลังงานได้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation>SEC1 - ปิดใช้ความปลอดภัย ไม่ถูกล็อก ไม่ถูกตรึง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation>SEC2 - ปิดใช้ความปลอดภัย ไม่ถูกล็อก ถูกตรึง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation>SEC4 - เปิดใช้ความปลอดภัย ถูกล็อก ไม่ถูกตรึง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation>SEC5 - เปิดใช้ความปลอดภัย ไม่ถูกล็อก ไม่ถูกตรึง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation>SEC6 - เปิดใช้ความปลอดภัย ไม่ถูกล็อก ถูกตรึง</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น SEC1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น SEC2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น SEC4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น SEC5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น SEC6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation>สถานะความปลอดภัยของอุปกรณ์เปลี่ยนเป็น “ไม่ทราบ”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation>สงวนไว้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>ใช้พลังงานต่ำสุด พร้อมสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>ระดับการจัดการพลังงานระดับกลาง พร้อมสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>ใช้พลังงานต่ำสุด ไม่มีสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>ระดับการจัดการพลังงานระดับกลาง ไม่มีสแตนด์บาย</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>ประสิทธิภาพสูงสุด</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation>ผลการประเมินสุขภาพโดยรวมของ SMART: PASSED แต่มีแอตทริบิวต์ SMART อย่างน้อยหนึ่งรายการเคยเกินค่าเกณฑ์ในอดีต</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation>ขณะนี้ดิสก์ทำงานได้ปกติ บันทึกแสดงว่าเคยมีข้อผิดพลาดก่อนหน้านี้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation>ผลการประเมินสุขภาพโดยรวมของ SMART: FAILED คาดว่าดิสก์จะเสียในไม่ช้า</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation>ดิสก์ตรวจพบสภาวะฮาร์ดแวร์ที่อาจทำให้ดิสก์เสียในไม่ช้า</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation>ผลการประเมินสุขภาพโดยรวมของ SMART: FAILED เนื่องจากมีแอตทริบิวต์ SMART อย่างน้อยหนึ่งรายการเกินค่าเกณฑ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation>ดิสก์ตรวจพบสภาวะฮาร์ดแวร์ที่อยู่นอกช่วงการทำงาน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation>ไม่ทราบสถานะสุขภาพโดยรวมของ SMART</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation>ไม่สามารถอ่านสถานะของดิสก์ได้</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>คำอธิบายไดรฟ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>หมายเลขรุ่น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>ฟอร์มแฟกเตอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ลอจิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ฟิสิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA สูงสุดดั้งเดิม</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>ประเภทไดรฟ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>ประเภทอินเทอร์เฟซ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>ความเร็วอินเทอร์เฟซ SAS ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>เวอร์ชัน SAS ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>ความเร็วอินเทอร์เฟซ SAS ที่เจรจาได้</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>ชั่วโมงการทำงาน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>ความสามารถ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>รองรับ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>รองรับ PUIS</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>รองรับความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>เปิดใช้ความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>รองรับ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>ความปลอดภัยถูกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>ถูกตรึง</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>คำอธิบายไดรฟ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>หมายเลขรุ่น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>ฟอร์มแฟกเตอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ลอจิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ฟิสิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA สูงสุดดั้งเดิม</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>ชื่อไดรเวอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>วันที่เผยแพร่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>เวอร์ชันไดรเวอร์</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>ประเภทไดรฟ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>ประเภทอินเทอร์เฟซ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>ความเร็วอินเทอร์เฟซ SAS ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>เวอร์ชัน SAS ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>ความเร็วอินเทอร์เฟซ SAS ที่เจรจาได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation>สถานะพลังงานลิงก์ SAS</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>สถานะพลังงาน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>ชั่วโมงการทำงาน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>ความสามารถ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>รองรับ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>รองรับ PUIS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>สถานะ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>ระดับ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>สถานะ PUIS</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>รองรับความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>เปิดใช้ความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>รองรับ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>ความปลอดภัยถูกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>ถูกตรึง</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>คำอธิบายไดรฟ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>หมายเลขรุ่น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>ฟอร์มแฟกเตอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ลอจิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ฟิสิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA สูงสุดดั้งเดิม</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>ประเภทไดรฟ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>ประเภทอินเทอร์เฟซ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>ความเร็วอินเทอร์เฟซ SATA ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>เวอร์ชัน ATA ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>ความเร็วอินเทอร์เฟซ SATA ที่เจรจาได้</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>ชั่วโมงการทำงาน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>ความสามารถ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>รองรับ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>รองรับ PUIS</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>รองรับความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>เปิดใช้ความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>รองรับ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>ความปลอดภัยถูกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>ถูกตรึง</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>คำอธิบายไดรฟ์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>หมายเลขรุ่น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>ฟอร์มแฟกเตอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>พื้นที่ที่ใช้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ลอจิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>ขนาดเซกเตอร์ฟิสิคัล (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA สูงสุด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA สูงสุดดั้งเดิม</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>ชื่อไดรเวอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>วันที่เผยแพร่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>เวอร์ชันไดรเวอร์</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>ประเภทไดรฟ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>ประเภทอินเทอร์เฟซ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>ความเร็วอินเทอร์เฟซ SATA ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>เวอร์ชัน ATA ที่รองรับ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>ความเร็วอินเทอร์เฟซ SATA ที่เจรจาได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation>สถานะพลังงานลิงก์ SATA</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>สถานะพลังงาน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>ชั่วโมงการทำงาน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>ความสามารถ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>รองรับ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>รองรับ PUIS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>สถานะ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>ระดับ APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>สถานะ PUIS</translation>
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
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>รองรับความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>เปิดใช้ความปลอดภัย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>รองรับ TCG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>ความปลอดภัยถูกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>ถูกตรึง</translation>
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
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/settingsd.cpp" line="+33"/>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The setting could not be saved. It holds until the program is closed.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าได้ การตั้งค่าจะมีผลจนกว่าจะปิดโปรแกรม</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation>เลือกภาษานี้อยู่แล้ว</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation>เลือกธีมนี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/history/testresultdialogbase.cpp" line="+46"/>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>เวลา</translation>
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
        <translation>เลือกแล้ว</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select a theme from the options below.</source>
        <translation>โปรดเลือกธีมจากตัวเลือกด้านล่าง</translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation>เน้นประสิทธิภาพ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation>โหมดเน้นประสิทธิภาพ: เพิ่มประสิทธิภาพการเขียนแบบสุ่ม ความจุที่ใช้ได้จะลดลง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation>เน้นความจุ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation>โหมดเน้นความจุ: เพิ่มความจุเพื่อจัดเก็บข้อมูลทั้งหมดของคุณ ประสิทธิภาพการทำงานแบบสุ่มอาจได้รับผลกระทบ</translation>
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
        <translation>อัปเดตโปรแกรม</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation>ลิงก์ไปยังการอัปเกรดของโปรแกรมนี้</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation>สร้าง USB บูต</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation>สร้าง USB บูต จะสร้างไดรฟ์ USB ที่บูตได้ซึ่งใช้งาน Drevane เวอร์ชัน Linux</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation>Orrindale</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation>ลิงก์ไปยังซอฟต์แวร์ Orrindale ที่ใช้สร้างและฟอร์แมตพาร์ทิชัน โคลนข้อมูลไปยังไดรฟ์ใหม่ และสำรองข้อมูลของคุณ ฟีเจอร์นี้ใช้ได้บน Windows เท่านั้น</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation>จัดการบันทึก</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation>การดำเนินการนี้จัดการข้อมูลประวัติของเหตุการณ์และแอตทริบิวต์ SMART เพื่อการตรวจสอบ (audit)</translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation>อยู่ระหว่างการพัฒนา ตัวเลือกนี้จะพร้อมใช้งานเร็วๆ นี้</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation>ดูเหมือนว่าได้ติดตั้ง Drevane เวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation>ตรวจสอบ Drevane เวอร์ชันใหม่กว่าไม่สำเร็จ</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="-3"/>
        <source>A new version of Drevane is available.</source>
        <translation>มี Drevane เวอร์ชันใหม่แล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>ต้องการดาวน์โหลดหรือไม่</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>มีการดำเนินการที่กำลังทำงานอยู่ หากปิดโปรแกรม ไดรฟ์จะค้างอยู่ในสถานะไม่สมบูรณ์ ยังต้องการดำเนินการต่อหรือไม่</translation>
    </message>
</context>
</TS>
