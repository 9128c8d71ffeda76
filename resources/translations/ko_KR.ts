<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/settings/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation>Copyright © Drevane Systems. 모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+92"/>
        <source>Health</source>
        <translation>건강 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utility</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+14"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>작업이 진행 중입니다. 지금 닫으면 드라이브가 불완전한 상태로 남게 됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+86"/>
        <location line="+23"/>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+27"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+31"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+42"/>
        <source>Help</source>
        <translation>도움말</translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+222"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Submit</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Accept license</source>
        <translation>라이선스에 동의</translation>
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
        <translation>선택됨</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Please select a theme from the options below.</source>
        <translation>아래 옵션에서 테마를 선택하십시오.</translation>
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
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Interface</source>
        <translation>인터페이스</translation>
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
        <translation>전원</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Security</source>
        <translation>보안</translation>
    </message>
</context>
<context>
    <name>DetailWidgetBase</name>
    <message>
        <location filename="../../gui/src/details/detailfill.cpp" line="+82"/>
        <source>No Threshold</source>
        <translation>임계값 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>정상</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation>과거에 실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+59"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+18"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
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
        <translation>특성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation>현재 값</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation>최악 값</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation>원시 값</translation>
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
        <translation>활성</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>대기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>활성 또는 유휴</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>최소 전력 소비(대기 사용)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>중간 전원 관리 수준(대기 사용)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>최소 전력 소비(대기 사용 안 함)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>중간 전원 관리 수준(대기 사용 안 함)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>최대 성능</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation>보고되지 않음</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation>값</translation>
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
        <translation>NVMe</translation>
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
        <translation>IEEE 1394</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="+51"/>
        <source>NVMe Disk</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>RAID Disk</source>
        <translation>RAID 디스크</translation>
    </message>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+116"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Retest is not supported for this operation.</source>
        <translation>이 작업은 재테스트를 지원하지 않습니다.</translation>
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
        <translation>새 버전의 Drevane을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>다운로드하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+118"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation>문제가 발생했습니다. 계속하려면 응용 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane 테스트에 실패했습니다.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation>Vornake 보증 상태와 교체 및/또는 데이터 복구 자격을 확인하려면 다음 &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;링크&lt;/a&gt;를 클릭하십시오.&lt;br&gt;&lt;br&gt;Vornake 제품 보증 상태는 제품의 판매 방식에 따라 다릅니다. 드라이브가 개인용 컴퓨터, 워크스테이션, 파일 서버 등 다른 시스템에 통합된 구성 요소인 경우에는 시스템 제조업체에 보증 지원을 문의하십시오.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation>초기 설정이 완료될 때까지 기다리십시오.</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>작업이 진행 중입니다. 지금 닫으면 드라이브가 불완전한 상태로 남게 됩니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DriveNaming</name>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="-4"/>
        <source>%1 (namespace %2)</source>
        <extracomment>A drive&apos;s model, then the identifier of the NVMe namespace it is.</extracomment>
        <translation>%1 (네임스페이스 %2)</translation>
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
        <translation>NVMe 디스크 %1 - %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the drive&apos;s number, then its model.</extracomment>
        <translation>디스크 %1 - %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>RAID Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of a drive behind a RAID controller, then its model.</extracomment>
        <translation>RAID 디스크 %1 - %2</translation>
    </message>
</context>
<context>
    <name>DriveOperation</name>
    <message>
        <location filename="../../app/src/core/drivescan.cpp" line="+92"/>
        <source>Failed LBA %1</source>
        <translation>실패한 LBA %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation>DST 실패(오류 %1)</translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation>실패한 LBA 블록 [%1 : %2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation>실패한 LBA 블록 [%1 : %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation>호스트에 의해 자가 테스트가 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation>호스트의 하드웨어 또는 소프트웨어 재설정으로 자가 테스트가 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation>장치가 자가 테스트를 실행하는 동안 치명적인 오류 또는 알 수 없는 테스트 오류가 발생하여 장치가 자가 테스트를 완료하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation>자가 테스트가 완료되었으나 실패한 테스트 요소가 있으며, 실패한 테스트 요소는 알 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation>자가 테스트가 완료되었으나 전기 테스트 요소가 실패했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation>자가 테스트가 완료되었으나 서보 및/또는 탐색(seek) 테스트 요소가 실패했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation>자가 테스트가 완료되었으나 읽기 테스트 요소가 실패했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation>자가 테스트가 완료되었으나 실패한 테스트 요소가 있으며, 장치가 취급 중 손상되었을 가능성이 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation>응용 프로그램 클라이언트가 SEND DIAGNOSTIC 명령으로 백그라운드 자가 테스트를 중단했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation>응용 프로그램 클라이언트가 SEND DIAGNOSTIC 명령 이외의 방법으로 자가 테스트를 중단했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation>장치 서버가 자가 테스트를 처리하는 동안 알 수 없는 오류가 발생하여 장치 서버가 자가 테스트를 완료하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation>자가 테스트가 완료되었으나 테스트 세그먼트 하나가 실패했으며, 실패한 테스트 세그먼트는 알 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation>자가 테스트의 첫 번째 세그먼트가 실패했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation>자가 테스트의 두 번째 세그먼트가 실패했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation>자가 테스트의 다른 세그먼트가 실패했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation>예약된 상태</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation>Device Self-test 명령으로 작업이 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation>컨트롤러 수준 재설정으로 작업이 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation>네임스페이스 인벤토리에서 네임스페이스가 제거되어 작업이 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation>Format NVM 명령 처리로 인해 작업이 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation>컨트롤러가 장치 자가 테스트 작업을 실행하는 동안 치명적인 오류 또는 알 수 없는 테스트 오류가 발생하여 작업이 완료되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation>작업이 완료되었으나 실패한 세그먼트가 있으며, 실패한 세그먼트는 알 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation>작업이 완료되었으나 하나 이상의 세그먼트가 실패했습니다. 처음 실패한 세그먼트는 Segment Number 필드에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation>알 수 없는 이유로 작업이 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation>알 수 없는 상태 %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation>%1이(가) 지나도 DST가 완료되지 않았습니다. 예상 완료 시간은 %2였습니다. DST Abort 명령을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/history/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation>심각도</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation>시작 날짜/시간</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation>종료 날짜/시간</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <location filename="../../gui/src/history/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation>위험</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation>시작 날짜는 종료 날짜보다 이전이어야 합니다.</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/eventsettingsw.ui" line="+32"/>
        <source>Event Polling Frequency</source>
        <translation>이벤트 폴링 주기</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>SMART Polling Frequency</source>
        <translation>SMART 폴링 주기</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+38"/>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 hours</source>
        <translation>3시간</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>5 seconds</source>
        <translation>5초</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10 seconds</source>
        <translation>10초</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>20 seconds</source>
        <translation>20초</translation>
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
        <translation>현재 설정</translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>지우기</translation>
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
        <translation>최대 LBA 설정</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>조정 가능한 용량</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation>스핀 다운</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>여유:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>디스크</translation>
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
        <translation>포맷</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>펌웨어 파일 선택</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation>모두 복구 (짧게)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>주의: 데이터를 백업하십시오. 모두 복구는 불량 블록을 복구하고 대체합니다. 복구 결과는 경우에 따라 다를 수 있습니다.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/gformatd.ui" line="+14"/>
        <location line="+60"/>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation>섹터 크기</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation>보호 정보</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation>SCSI 옵션</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation>성장 결함 목록(GLIST) 삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>기본 결함 목록(PLIST) 사용 안 함</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation>인증(Certification) 사용 안 함</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>목록 읽기 오류 시 중지</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation>NVMe 옵션</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation>사용자 데이터 삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>암호화 삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation>PI 위치</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation>보안 삭제</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>확장 LBA</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>별도 버퍼</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Generic Test</source>
        <translation>짧은 일반 테스트</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Free</source>
        <translation>여유</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Life</source>
        <translation>수명</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>여유</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>수명</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation>확장 테스트</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation>모두 복구</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation>즉시 보안 삭제</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Long</source>
        <translation>모두 복구 (길게)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>주의: 데이터를 백업하십시오. 모두 복구는 불량 블록을 복구하고 대체합니다. 복구 결과는 경우에 따라 다를 수 있습니다.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/glonggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Generic Test</source>
        <translation>긴 일반 테스트</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Self Test</source>
        <translation>긴 자가 테스트</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GManageLogD</name>
    <message>
        <location filename="../../gui/src/history/gmanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>로그 관리</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation>작업 선택</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>로그 유형 선택</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>SMART 로그</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>모든 로그</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>로그 내보내기 폴더</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>로그 폴더 경로</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/goverwriteerasefulld.ui" line="+14"/>
        <location line="+56"/>
        <source>Simple Overwrite</source>
        <translation>단순 덮어쓰기</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeblockerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize 블록 삭제</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 이 Sanitize 삭제 작업은 전원을 껐다 켜도 계속되며 중지할 수 없습니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizecryptod.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize 암호화 삭제</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 이 Sanitize 삭제 작업은 전원을 껐다 켜도 계속되며 중지할 수 없습니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeoverwrited.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize 덮어쓰기</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 이 Sanitize 삭제 작업은 전원을 껐다 켜도 계속되며 중지할 수 없습니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/gselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Self Test</source>
        <translation>짧은 자가 테스트</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.ui" line="+14"/>
        <location line="+56"/>
        <source>Set Max LBA</source>
        <translation>최대 LBA 설정</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>주의: 이 작업은 드라이브의 사용자 데이터가 용량 변경에 필요한 여유 공간보다 적은 경우에만 수행할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>현재 최대 LBA</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>기본 용량 복원</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>새 최대 LBA</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>현재 LBA 범위 내의 LBA를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation>스핀 다운</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;이 작업은 드라이브를 저전력 모드로 전환합니다. 어떤 작업이든 수행하면 드라이브가 정상 작동 모드로 돌아갑니다.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;하드 디스크 드라이브의 경우 플래터 회전이 멈춥니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GTestResultD</name>
    <message>
        <location filename="../../gui/src/history/gtestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>여유:</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation>조정 가능한 용량</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>주의: 이 작업은 드라이브의 사용자 데이터가 용량 변경에 필요한 여유 공간보다 적은 경우에만 수행할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>변경할 모드</translation>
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
        <translation>변경 요약</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>새 크기</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtwominuted.ui" line="+14"/>
        <location line="+56"/>
        <source>Two Minute Test</source>
        <translation>2분 테스트</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.ui" line="+14"/>
        <location line="+50"/>
        <source>Write Same Erase</source>
        <translation>Write Same 삭제</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>현재 최대 LBA</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>시작 LBA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>LBA 범위</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>현재 LBA 범위 내의 시작 LBA를 입력하십시오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>최대 LBA 범위 내의 범위를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/shared/languagelist.cpp" line="+26"/>
        <source>English</source>
        <translation>한국어</translation>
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
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation>올바른 폴더 경로를 입력하십시오.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation>로그를 내보냈습니다. 생성된 파일:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation>일부 로그를 내보내지 못했습니다. 폴더를 확인하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation>내보낼 로그가 없습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation>이 컴퓨터에 있는 모든 드라이브의 기록을 지웠습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation>로그를 지울 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+30"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation>이 작업은 부팅 드라이브에서 수행할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation>이 작업은 드라이브 한 개에서만 수행할 수 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation>이 드라이브는 이 작업을 지원하지 않습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation>이 도구는 이 작업을 지원하지 않습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation>드라이브에서 이미 다른 작업이 진행 중입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation>이 작업은 지원되지 않습니다</translation>
    </message>
</context>
<context>
    <name>NvmeDetailW</name>
    <message>
        <location filename="../../gui/src/details/nvmedetailw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>드라이브 설명</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>드라이버 이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>릴리스 날짜</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>드라이버 버전</translation>
    </message>
</context>
<context>
    <name>NvmeInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/nvmeinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>드라이브 유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Vendor Id</source>
        <translation>PCIe 공급업체 ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Sub System Vendor Id</source>
        <translation>PCIe 하위 시스템 공급업체 ID</translation>
    </message>
</context>
<context>
    <name>NvmeSmartW</name>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.ui" line="+5"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>OAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancehdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>최대 LBA 설정</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>조정 가능한 용량</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation>스핀 다운</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>여유:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>디스크</translation>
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
        <translation>포맷</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>펌웨어 파일 선택</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation>모두 복구 (짧게)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>주의: 데이터를 백업하십시오. 모두 복구는 불량 블록을 복구하고 대체합니다. 복구 결과는 경우에 따라 다를 수 있습니다.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/oformatd.ui" line="+14"/>
        <location line="+47"/>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation>보호 정보</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation>섹터 크기</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation>SCSI 옵션</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation>인증(Certification) 사용 안 함</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>목록 읽기 오류 시 중지</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>기본 결함 목록(PLIST) 사용 안 함</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation>성장 결함 목록(GLIST) 삭제</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation>사용자 데이터 삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>암호화 삭제</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation>보안 삭제</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation>PI 위치</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>확장 LBA</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>별도 버퍼</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation>NVMe 옵션</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ogenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Generic Test</source>
        <translation>짧은 일반 테스트</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Free</source>
        <translation>여유</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>수명</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>여유</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>수명</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>드라이브 세부 정보</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>재테스트</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation>확장 테스트</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation>모두 복구</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation>즉시 보안 삭제</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation>모두 복구 (길게)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>주의: 데이터를 백업하십시오. 모두 복구는 불량 블록을 복구하고 대체합니다. 복구 결과는 경우에 따라 다를 수 있습니다.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/olonggenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Generic Test</source>
        <translation>긴 일반 테스트</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Self Test</source>
        <translation>긴 자가 테스트</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OManageLogD</name>
    <message>
        <location filename="../../gui/src/history/omanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>로그 관리</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation>작업 선택</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>로그 유형 선택</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>SMART 로그</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>모든 로그</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>로그 내보내기 폴더</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>로그 폴더 경로</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/ooverwriteerasefulld.ui" line="+14"/>
        <location line="+44"/>
        <source>Simple Overwrite</source>
        <translation>단순 덮어쓰기</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeblockerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize 블록 삭제</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 이 Sanitize 삭제 작업은 전원을 껐다 켜도 계속되며 중지할 수 없습니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizecryptod.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize 암호화 삭제</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 이 Sanitize 삭제 작업은 전원을 껐다 켜도 계속되며 중지할 수 없습니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeoverwrited.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize 덮어쓰기</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 이 Sanitize 삭제 작업은 전원을 껐다 켜도 계속되며 중지할 수 없습니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/oselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Self Test</source>
        <translation>짧은 자가 테스트</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.ui" line="+14"/>
        <location line="+44"/>
        <source>Set Max LBA</source>
        <translation>최대 LBA 설정</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>주의: 이 작업은 드라이브의 사용자 데이터가 용량 변경에 필요한 여유 공간보다 적은 경우에만 수행할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>현재 최대 LBA</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>기본 용량 복원</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>새 최대 LBA</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>현재 LBA 범위 내의 LBA를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation>스핀 다운</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;이 작업은 드라이브를 저전력 모드로 전환합니다. 어떤 작업이든 수행하면 드라이브가 정상 작동 모드로 돌아갑니다.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;하드 디스크 드라이브의 경우 플래터 회전이 멈춥니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OTestResultD</name>
    <message>
        <location filename="../../gui/src/history/otestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation>테스트 결과</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>여유:</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation>조정 가능한 용량</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>주의: 이 작업은 드라이브의 사용자 데이터가 용량 변경에 필요한 여유 공간보다 적은 경우에만 수행할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>변경할 모드</translation>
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
        <translation>변경 요약</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>새 크기</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/otwominuted.ui" line="+14"/>
        <location line="+44"/>
        <source>Two Minute Test</source>
        <translation>2분 테스트</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.ui" line="+14"/>
        <location line="+38"/>
        <source>Write Same Erase</source>
        <translation>Write Same 삭제</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>이 작업은 선택한 드라이브의 모든 데이터를 삭제합니다. 드라이브를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>현재 최대 LBA</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>시작 LBA</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>LBA 범위</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>선택한 드라이브</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>현재 LBA 범위 내의 시작 LBA를 입력하십시오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>최대 LBA 범위 내의 범위를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation>모두 복구 (짧게)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation>모두 복구 (길게)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>즉시 보안 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>긴 일반 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation>긴 자가 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize 암호화 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize 덮어쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation>최대 LBA 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>짧은 일반 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation>짧은 자가 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>단순 덮어쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation>스핀 다운</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation>조정 가능한 용량</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation>2분 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Write Same 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize 블록 삭제</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation>선택한 드라이브는 부팅 드라이브입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation>로그가 일부만 추출되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation>작업에 여러 드라이브가 선택되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation>드라이브가 지원하지 않는 작업입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation>도구가 이 작업을 처리할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation>작업이 이미 진행 중입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation>도구가 닫혀 작업이 중단되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation>작업 매개 변수가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation>LBA 읽기 오류 수가 한도를 초과했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation>복구할 LBA 수가 한도를 초과했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation>LBA 복구에 실패했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation>DST가 중단되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation>DST가 시작되지 않았습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation>DST에 실패했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation>유효한 오류 LBA를 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation>잘못된 파일입니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed To Start</source>
        <translation>시작 실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started</source>
        <translation>시작됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>OperationWidgetBase</name>
    <message>
        <location filename="../../gui/src/pages/pagebuttons.cpp" line="+7"/>
        <source>Short Self Test</source>
        <translation>짧은 자가 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>짧은 일반 테스트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long Self Test</source>
        <translation>긴 자가 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>긴 일반 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation>2분 일반 테스트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize 암호화 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>즉시 보안 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize 블록 삭제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize 덮어쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>단순 덮어쓰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Write Same 삭제</translation>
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
        <translation>테스트를 실행할 드라이브를 선택하십시오</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation>개 드라이브 선택됨</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Refresh is in progress</source>
        <translation>새로 고치는 중입니다</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/src/services/standardbuttontexts.cpp" line="+9"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation>장치 암호 시도 횟수 카운터가 한도를 초과했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation>잠금 해제 시도 횟수가 최대치에 도달했습니다. 사용 중인 암호를 확인하십시오. 복구 암호로 드라이브 잠금을 해제하는 경우, 복구 암호를 허용하도록 드라이브의 마스터 암호 기능 비트가 올바르게 설정되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation>장치 암호 시도 횟수 카운터가 재설정되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation>암호 잠금이 해제되었습니다. 이제 사용자 암호 또는 복구 암호를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation>APM이 비활성화되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation>APM이 활성화되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation>장치 추가됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation>장치 제거됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation>장치 전원 상태 변경 후:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation>장치 보안 상태 변경 후:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation>/ 변경 전:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation>현재 APM 수준:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation>APM 수준 변경 후:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>대기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>활성 또는 유휴</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation>전원 관리 상태가 활성으로 바뀌었습니다. 디스크가 절전 모드에서 벗어나 최대 전력을 사용하고 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>전원 관리 상태가 유휴로 바뀌었습니다. 디스크가 절전 모드로 전환되었습니다. 액세스가 발생하면 드라이브가 활성 상태로 돌아갑니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>전원 관리 상태가 대기로 바뀌었습니다. 디스크가 절전 모드로 전환되었습니다. 액세스가 발생하면 드라이브가 활성 상태로 돌아갑니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation>운영 체제가 디스크를 절전 모드로 전환하는 명령을 보냈습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation>운영 체제가 디스크의 절전 모드를 해제하는 명령을 보냈습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation>알 수 없는 원인으로 이 프로그램이 전원 상태를 읽지 못했습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation>SEC1 - 보안 사용 안 함, 잠기지 않음, 고정되지 않음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation>SEC2 - 보안 사용 안 함, 잠기지 않음, 고정됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation>SEC4 - 보안 사용, 잠김, 고정되지 않음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation>SEC5 - 보안 사용, 잠기지 않음, 고정되지 않음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation>SEC6 - 보안 사용, 잠기지 않음, 고정됨</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation>장치 보안 상태가 SEC1(으)로 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation>장치 보안 상태가 SEC2(으)로 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation>장치 보안 상태가 SEC4(으)로 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation>장치 보안 상태가 SEC5(으)로 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation>장치 보안 상태가 SEC6(으)로 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation>장치 보안 상태가 &apos;알 수 없음&apos;으로 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>최소 전력 소비(대기 사용)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>중간 전원 관리 수준(대기 사용)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>최소 전력 소비(대기 사용 안 함)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>중간 전원 관리 수준(대기 사용 안 함)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>최대 성능</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation>SMART 전체 상태 평가 테스트 결과는 통과(PASSED)이지만, 과거에 하나 이상의 SMART 특성이 임계값을 넘었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation>디스크는 현재 정상적으로 작동하고 있습니다. 로그에 이전 오류 상태가 기록되어 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation>SMART 전체 상태 평가 테스트 결과가 실패(FAILED)입니다. 곧 디스크 오류가 발생할 것으로 예상됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation>디스크가 곧 디스크 오류를 일으킬 수 있는 하드웨어 상태를 감지했습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation>하나 이상의 SMART 특성이 임계값을 넘었으므로 SMART 전체 상태 평가 테스트 결과가 실패(FAILED)입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation>디스크가 작동 범위를 벗어난 하드웨어 상태를 감지했습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation>SMART 전체 상태를 알 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation>디스크 상태를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SasHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/sashdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>드라이브 설명</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>논리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>물리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>최대 LBA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>기본 최대 LBA</translation>
    </message>
</context>
<context>
    <name>SasHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sashddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>드라이브 유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>지원되는 SAS 인터페이스 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>지원되는 SAS 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>협상된 SAS 인터페이스 속도</translation>
    </message>
</context>
<context>
    <name>SasHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/sashddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>기능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS 지원</translation>
    </message>
</context>
<context>
    <name>SasHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sashddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>보안 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>보안 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>보안 잠김</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>고정됨</translation>
    </message>
</context>
<context>
    <name>SasSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/sasssddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>드라이브 설명</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>논리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>물리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>최대 LBA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>기본 최대 LBA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>드라이버 이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>릴리스 날짜</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>드라이버 버전</translation>
    </message>
</context>
<context>
    <name>SasSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sasssdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>드라이브 유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>지원되는 SAS 인터페이스 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>지원되는 SAS 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>협상된 SAS 인터페이스 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation>SAS 링크 전원 상태</translation>
    </message>
</context>
<context>
    <name>SasSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/sasssdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>전원 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>기능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS 지원</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>APM 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>APM 수준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>PUIS 상태</translation>
    </message>
</context>
<context>
    <name>SasSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sasssdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>보안 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>보안 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>보안 잠김</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>고정됨</translation>
    </message>
</context>
<context>
    <name>SataHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/satahdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>드라이브 설명</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>논리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>물리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>최대 LBA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>기본 최대 LBA</translation>
    </message>
</context>
<context>
    <name>SataHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satahddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>드라이브 유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>지원되는 SATA 인터페이스 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>지원되는 ATA 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>협상된 SATA 인터페이스 속도</translation>
    </message>
</context>
<context>
    <name>SataHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/satahddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>기능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS 지원</translation>
    </message>
</context>
<context>
    <name>SataHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satahddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>보안 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>보안 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>보안 잠김</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>고정됨</translation>
    </message>
</context>
<context>
    <name>SataHddSmartW</name>
    <message>
        <location filename="../../gui/src/details/satahddsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>SataSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/satassddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>드라이브 설명</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>사용 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>논리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>물리 섹터 크기(B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>최대 LBA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>기본 최대 LBA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>드라이버 이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>릴리스 날짜</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>드라이버 버전</translation>
    </message>
</context>
<context>
    <name>SataSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satassdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>드라이브 유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>지원되는 SATA 인터페이스 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>지원되는 ATA 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>협상된 SATA 인터페이스 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation>SATA 링크 전원 상태</translation>
    </message>
</context>
<context>
    <name>SataSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/satassdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>전원 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>전원 켜짐 시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>기능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS 지원</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>APM 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>APM 수준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>PUIS 상태</translation>
    </message>
</context>
<context>
    <name>SataSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satassdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>보안 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>보안 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>보안 잠김</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>고정됨</translation>
    </message>
</context>
<context>
    <name>SataSsdSmartW</name>
    <message>
        <location filename="../../gui/src/details/satassdsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <location filename="../../gui/src/settings/settingsd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/settingsd.cpp" line="+33"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The setting could not be saved. It holds until the program is closed.</source>
        <translation>설정을 저장할 수 없습니다. 이 설정은 프로그램을 닫을 때까지 유지됩니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation>이미 선택된 언어입니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation>이미 선택된 테마입니다.</translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/history/testresultdialogbase.cpp" line="+46"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>시간</translation>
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
        <translation>선택됨</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select a theme from the options below.</source>
        <translation>아래 옵션에서 테마를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation>성능 최적화</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation>성능 최적화 모드: 임의 쓰기 성능이 향상됩니다. 사용 가능한 용량은 줄어듭니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation>용량 최적화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation>용량 최적화 모드: 모든 데이터를 저장할 수 있도록 용량이 늘어납니다. 임의 액세스 성능이 저하될 수 있습니다.</translation>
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
        <translation>도구 업데이트</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation>이 도구의 업그레이드 링크입니다.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation>부팅 가능 미디어 만들기</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation>부팅 가능 미디어 만들기는 Linux 버전의 Drevane을 실행하는 부팅 가능한 USB 드라이브를 만듭니다.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation>Orrindale</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation>파티션 생성 및 포맷, 새 드라이브로 데이터 복제, 데이터 백업 기능을 제공하는 Orrindale 소프트웨어 링크입니다. 이 기능은 Windows에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation>로그 관리</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation>이 작업은 감사 목적으로 이벤트 및 SMART 특성 기록 데이터를 관리합니다.</translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation>개발 중입니다. 이 옵션은 곧 제공될 예정입니다.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation>최신 버전의 Drevane이 이미 설치되어 있는 것 같습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation>Drevane의 새 버전을 확인하지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="-3"/>
        <source>A new version of Drevane is available.</source>
        <translation>새 버전의 Drevane을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>다운로드하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>작업이 진행 중입니다. 지금 닫으면 드라이브가 불완전한 상태로 남게 됩니다. 계속하시겠습니까?</translation>
    </message>
</context>
</TS>
