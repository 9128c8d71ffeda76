<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/results/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>5.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+99"/>
        <source>Health</source>
        <translation>สถานะ</translation>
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
        <location line="+76"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+147"/>
        <source>...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+216"/>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Accept license</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-379"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+130"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <location filename="../../gui/src/details/detaildialogbase.cpp" line="+120"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Detail</source>
        <translation>รายละเอียด</translation>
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
        <translation type="unfinished"></translation>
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
        <location filename="../../gui/src/details/detailfill.cpp" line="+79"/>
        <source>No Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation type="unfinished">ล้มเหลว</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+58"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+17"/>
        <source>Unknown</source>
        <translation type="unfinished">ไม่ทราบ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+32"/>
        <source>Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation type="unfinished">ปิดใช้งาน</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+51"/>
        <source>IDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation type="unfinished">ไม่ทราบ</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RAID Disk</source>
        <translation>ดิสก์ RAID</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Retest is not supported for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrevaneMainWindow</name>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+68"/>
        <source>Drevane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>A new version of Drevane is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to download it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveOperation</name>
    <message>
        <location filename="../../app/src/core/drivescan.cpp" line="+92"/>
        <source>Failed LBA %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/results/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation type="unfinished">เหตุการณ์</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation type="unfinished">ปิด</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/results/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/results/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation type="unfinished">นำไปใช้</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/results/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/results/eventsettingsw.ui" line="+14"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Event Polling Frequency</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SN0000000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>FW00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SN0000000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>FW00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(255, 255, 255);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: rgb(0,0,0, 10%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: transparent;
color: rgb(0, 0, 0);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgba(255, 255, 255, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(0, 0, 0); border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>color: rgb(255, 255, 255);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+2"/>
        <source>
color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>color: rgb(255, 255, 255);
background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status :</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>ว่าง:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTabWidget {
	
    border: none;
}


QTabBar{
background-color: rgb(0,0,0, 10%);
font: bold  12pt;
height: 35px;
}


QTabBar::tab 
{
   color: rgb(0, 0, 0, 255);
   min-width: 130px;
   height: 35px;
  }


QTabBar::tab:!selected  {
background-color: rgb(0,0,0,0%);
color: rgb(0,0,0);
}

QTabBar::tab:selected  {
background-color: rgb(255,255,255);
color: rgb(0,0,0);
}
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/gformatd.ui" line="+14"/>
        <location line="+60"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Generic Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>100.43GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>89%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>942 TB/Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
</context>
<context>
    <name>GHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>100.43GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>89%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>TBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>490.65 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/glonggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Generic Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Self Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GManageLogD</name>
    <message>
        <location filename="../../gui/src/results/gmanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/goverwriteerasefulld.ui" line="+14"/>
        <location line="+56"/>
        <source>Simple Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeblockerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Block Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizecryptod.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Crypto Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeoverwrited.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/gselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Self Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.ui" line="+14"/>
        <location line="+56"/>
        <source>Set Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GTestResultD</name>
    <message>
        <location filename="../../gui/src/results/gtestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation type="unfinished">ดิสก์</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Status :</source>
        <translation type="unfinished">สถานะ:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation type="unfinished">ว่าง:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>804 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtwominuted.ui" line="+14"/>
        <location line="+56"/>
        <source>Two Minute Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.ui" line="+14"/>
        <location line="+50"/>
        <source>Write Same Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainnotset.cpp" line="+119"/>
        <location filename="../../gui/src/results/languagesettingsw.cpp" line="+39"/>
        <source>English</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <location filename="../../gui/src/results/languagesettingsw.ui" line="+14"/>
        <source>LanguageSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageLogDialogBase</name>
    <message>
        <location filename="../../gui/src/results/managelogdialogbase.cpp" line="+129"/>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+36"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvmeDetailW</name>
    <message>
        <location filename="../../gui/src/details/nvmedetailw.ui" line="+4"/>
        <source>background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Drive Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: rgb(0, 0, 0,10%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Drive Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>PCIe Vendor Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Sub System Vendor Id</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvmeSmartW</name>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.ui" line="+4"/>
        <source>background-color: rgb(0, 0, 0);
border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>

QFrame {
background-color: rgb(255, 255, 255);
}

QLabel { 
color: rgb(0, 0, 0);
border-style: none 
}
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>QTableWidget
{
background-color: rgb(255, 255, 255);
border-color: rgb(220, 220, 220);
gridline-color: rgb(220, 220, 220);
color: rgb(0, 0, 0);
}

QScrollBar:vertical {              
	        border: 1px solid #999999;
		    background:white;
		    width:10px;    
		    margin: 0px 0px 0px 0px;    }

    QScrollBar::handle:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
	    border: 0px solid red;
		border-radius: 2px;
        min-height: 0px;
    }

 QScrollBar::add-line:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
        height: 0px;
        subcontrol-position: bottom;
        subcontrol-origin: margin;
    }

 QScrollBar::sub-line:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
        height: 0 px;
        subcontrol-position: top;
        subcontrol-origin: margin;
    }

QScrollBar:horizontal {
		    border: 1px solid #999999;
		    background: white;
		    height: 10px;    
		    margin: 0px 0px 0px 0px;
		}
		QScrollBar::handle:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
		border: 0px solid red;
		border-radius: 2px;
		    min-width: 5px;
		}
		QScrollBar::add-line:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
		    width: 0px;
		    subcontrol-position: right;
		    subcontrol-origin: margin;
		}
		QScrollBar::sub-line:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
		    width: 0 px;
		    subcontrol-position: left;
		    subcontrol-origin: margin;
		}

QHeaderView::section {
border: none; font: 75 10pt &quot;Segoe UI&quot;
}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancehdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SN0000000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>FW00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>SN0000000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FW00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(255, 255, 255);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: rgb(0,0,0, 10%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: transparent;
color: rgb(0, 0, 0);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive Details</source>
        <translation>รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgba(255, 255, 255, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(0, 0, 0); border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>color: rgb(255, 255, 255);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+2"/>
        <source>
color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>color: rgb(255, 255, 255);
background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status :</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>ว่าง:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTabWidget {
	
    border: none;
}


QTabBar
{
	
    background-color: rgb(0,0,0, 10%);
    font: bold 12pt;
    height: 35px;
}


QTabBar::tab 
{
   color: rgb(0, 0, 0, 255);
   min-width: 130px;
   height: 35px;
 }


QTabBar::tab:!selected  
{
background-color: rgb(0,0,0,0%);
color: rgb(0,0,0);
}

QTabBar::tab:selected  
{
background-color: rgb(255,255,255);
color: rgb(0,0,0);
}
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/oformatd.ui" line="+14"/>
        <location line="+47"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ogenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Generic Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>100.43GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>89%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>942 TB/Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
</context>
<context>
    <name>OHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Disk 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>100.43GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>89%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>TBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>490.65 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation type="unfinished">รายละเอียดไดรฟ์</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Short Generic Test Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pass 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Short Generic Test Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/olonggenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Generic Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Self Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OManageLogD</name>
    <message>
        <location filename="../../gui/src/results/omanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation type="unfinished">ยกเลิก</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/ooverwriteerasefulld.ui" line="+14"/>
        <location line="+44"/>
        <source>Simple Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeblockerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Block Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizecryptod.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Crypto Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeoverwrited.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/oselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Self Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.ui" line="+14"/>
        <location line="+44"/>
        <source>Set Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTestResultD</name>
    <message>
        <location filename="../../gui/src/results/otestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation type="unfinished">ดิสก์</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Disk Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Status :</source>
        <translation type="unfinished">สถานะ:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation type="unfinished">ว่าง:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>804 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>ไดรฟ์ที่เลือก</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/otwominuted.ui" line="+14"/>
        <location line="+44"/>
        <source>Two Minute Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.ui" line="+14"/>
        <location line="+38"/>
        <source>Write Same Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation type="unfinished"></translation>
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
        <translation>ถูกหยุดกลางคัน</translation>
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
        <location filename="../../gui/src/pages/operationwidgetbase.cpp" line="+49"/>
        <source>Short Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Long Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <source>SSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Select drives to run tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Refresh is in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation type="unfinished">ไม่ทราบ</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SasHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/sashdddetailw.ui" line="+4"/>
        <source>background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Drive Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Drive Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>NCQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Power On Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SasSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/sasssddetailw.ui" line="+4"/>
        <source>background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Drive Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: rgb(0, 0, 0,10%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Drive Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>NCQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Power State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Power On Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/satahdddetailw.ui" line="+4"/>
        <source>background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0, 0, 0);
background-color: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0, 0, 0,50%);
background-color: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Drive Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Logical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Physical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Drive Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>NCQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Power On Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataHddSmartW</name>
    <message>
        <location filename="../../gui/src/details/satahddsmartw.ui" line="+4"/>
        <source>background-color: rgb(0, 0, 0);
border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(255,255,255);
border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTableWidget
{
background-color: rgb(255, 255, 255);
border-color: rgb(220, 220, 220);
gridline-color: rgb(220, 220, 220);
color: rgb(0, 0, 0);
}

QScrollBar:vertical {              
	        border: 1px solid #999999;
		    background:white;
		    width:10px;    
		    margin: 0px 0px 0px 0px;    }

    QScrollBar::handle:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
	    border: 0px solid red;
		border-radius: 2px;
        min-height: 0px;
    }

 QScrollBar::add-line:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
        height: 0px;
        subcontrol-position: bottom;
        subcontrol-origin: margin;
    }

 QScrollBar::sub-line:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
        height: 0 px;
        subcontrol-position: top;
        subcontrol-origin: margin;
    }

QScrollBar:horizontal {
		    border: 1px solid #999999;
		    background: white;
		    height: 10px;    
		    margin: 0px 0px 0px 0px;
		}
		QScrollBar::handle:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
		border: 0px solid red;
		border-radius: 2px;
		    min-width: 5px;
		}
		QScrollBar::add-line:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
		    width: 0px;
		    subcontrol-position: right;
		    subcontrol-origin: margin;
		}
		QScrollBar::sub-line:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
		    width: 0 px;
		    subcontrol-position: left;
		    subcontrol-origin: margin;
		}

QHeaderView::section {
border: none; font: 75 10pt &quot;Segoe UI&quot;
}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/satassddetailw.ui" line="+4"/>
        <source>background-color: rgba( 255, 255, 255, 0% );</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Drive Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background-color: rgb(0, 0, 0,10%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0);
background-color: rgb(0, 0, 0,0%);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Drive Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>NCQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Power State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Power On Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation type="unfinished"></translation>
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
        <location line="+0"/>
        <source>QScrollBar:vertical
{
border: 1px solid #999999;
background:white;
width:10px;    
margin: 0px 0px 0px 0px;
}
QScrollBar::handle:vertical 
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
border: 0px solid red;
border-radius: 3px;
min-height: 0px;
}
QScrollBar::add-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0px;
subcontrol-position: bottom;
subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical
{
background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
height: 0 px;
subcontrol-position: top;
subcontrol-origin: margin;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color: rgb(0,0,0,50%);
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Security Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataSsdSmartW</name>
    <message>
        <location filename="../../gui/src/details/satassdsmartw.ui" line="+4"/>
        <source>background-color: rgb(0, 0, 0);
border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color: rgb(255, 255, 255);
border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTableWidget
{
background-color: rgb(255, 255, 255);
border-color: rgb(220, 220, 220);
gridline-color: rgb(220, 220, 220);
color: rgb(0, 0, 0);
}

QScrollBar:vertical {              
	        border: 1px solid #999999;
		    background:white;
		    width:10px;    
		    margin: 0px 0px 0px 0px;    }

    QScrollBar::handle:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
	    border: 0px solid red;
		border-radius: 2px;
        min-height: 0px;
    }

 QScrollBar::add-line:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
        height: 0px;
        subcontrol-position: bottom;
        subcontrol-origin: margin;
    }

 QScrollBar::sub-line:vertical {
        background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(0, 0, 0,15%), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15%));
        height: 0 px;
        subcontrol-position: top;
        subcontrol-origin: margin;
    }

QScrollBar:horizontal {
		    border: 1px solid #999999;
		    background: white;
		    height: 10px;    
		    margin: 0px 0px 0px 0px;
		}
		QScrollBar::handle:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));
		border: 0px solid red;
		border-radius: 2px;
		    min-width: 5px;
		}
		QScrollBar::add-line:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
		    width: 0px;
		    subcontrol-position: right;
		    subcontrol-origin: margin;
		}
		QScrollBar::sub-line:horizontal {
		    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));
		    width: 0 px;
		    subcontrol-position: left;
		    subcontrol-origin: margin;
		}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <location filename="../../gui/src/results/settingsd.ui" line="+17"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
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
        <location filename="../../gui/src/results/settingsd.cpp" line="+33"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/results/testresultdialogbase.cpp" line="+45"/>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <location filename="../../gui/src/results/themesettingsw.ui" line="+14"/>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation type="unfinished"></translation>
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
        <location line="+187"/>
        <source>Tool Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A new version of Drevane is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to download it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
