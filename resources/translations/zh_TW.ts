<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>抹除</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>公用程式</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Accept license</source>
        <translation>接受授權合約</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>請從下列選項中選取一個佈景主題。</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <source>Detail</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID 磁碟</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <source>Event Polling Frequency</source>
        <translation>事件輪詢頻率</translation>
    </message>
    <message>
        <source>SMART Polling Frequency</source>
        <translation>SMART 輪詢頻率</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 小時</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 秒</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>磁碟機詳細資料</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>可用：</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <source>English</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>磁碟機詳細資料</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>可用：</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所選磁碟機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Fix All Short</source>
        <translation>全部修復（短）</translation>
    </message>
    <message>
        <source>Fix All Long</source>
        <translation>全部修復（長）</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Instant Secure Erase</source>
        <translation>即時安全抹除</translation>
    </message>
    <message>
        <source>Long Generic Test</source>
        <translation>長時間一般測試</translation>
    </message>
    <message>
        <source>Long Self Test</source>
        <translation>長時間自我測試</translation>
    </message>
    <message>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize 加密抹除</translation>
    </message>
    <message>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize 覆寫</translation>
    </message>
    <message>
        <source>Set Max LBA</source>
        <translation>設定最大 LBA</translation>
    </message>
    <message>
        <source>Short Generic Test</source>
        <translation>短時間一般測試</translation>
    </message>
    <message>
        <source>Short Self Test</source>
        <translation>短時間自我測試</translation>
    </message>
    <message>
        <source>Simple Overwrite</source>
        <translation>簡易覆寫</translation>
    </message>
    <message>
        <source>Spin Down</source>
        <translation>停止轉動</translation>
    </message>
    <message>
        <source>Tunable Capacity</source>
        <translation>可調整容量</translation>
    </message>
    <message>
        <source>Two Minute Test</source>
        <translation>兩分鐘測試</translation>
    </message>
    <message>
        <source>Write Same Erase</source>
        <translation>Write Same 抹除</translation>
    </message>
    <message>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize 區塊抹除</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Selected drive is boot drive</source>
        <translation>所選的磁碟機是開機磁碟機</translation>
    </message>
    <message>
        <source>Partial log extracted</source>
        <translation>僅擷取了部分記錄</translation>
    </message>
    <message>
        <source>Multiple drives selected for operation</source>
        <translation>已為作業選取多部磁碟機</translation>
    </message>
    <message>
        <source>Operation not supported by drive</source>
        <translation>磁碟機不支援此作業</translation>
    </message>
    <message>
        <source>Tool cannot process this operation</source>
        <translation>工具無法處理此作業</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>作業已在進行中</translation>
    </message>
    <message>
        <source>Operation aborted as tool has been closed</source>
        <translation>工具已關閉，作業已中止</translation>
    </message>
    <message>
        <source>Invalid parameters for operation</source>
        <translation>作業參數無效</translation>
    </message>
    <message>
        <source>Read LBA error count exceeded</source>
        <translation>LBA 讀取錯誤數已超過上限</translation>
    </message>
    <message>
        <source>Repair LBA count exceeded</source>
        <translation>待修復的 LBA 數已超過上限</translation>
    </message>
    <message>
        <source>Repair LBA failed</source>
        <translation>LBA 修復失敗</translation>
    </message>
    <message>
        <source>DST aborted</source>
        <translation>自我測試已中止</translation>
    </message>
    <message>
        <source>DST not started</source>
        <translation>自我測試未啟動</translation>
    </message>
    <message>
        <source>DST failed</source>
        <translation>自我測試失敗</translation>
    </message>
    <message>
        <source>No valid error LBA found</source>
        <translation>找不到有效的錯誤 LBA</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>檔案無效</translation>
    </message>
    <message>
        <source>Failed To Start</source>
        <translation>無法啟動</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>已開始</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>請從下列選項中選取一個佈景主題。</translation>
    </message>
</context>
</TS>
