<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>高级</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>实用工具</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>接受许可协议</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>请从下列选项中选择一个主题。</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <source>Detail</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID 磁盘</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <source>Event Polling Frequency</source>
        <translation>事件轮询频率</translation>
    </message>
    <message>
        <source>SMART Polling Frequency</source>
        <translation>SMART 轮询频率</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 小时</translation>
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
        <translation>驱动器详细信息</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>可用：</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>驱动器详细信息</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>可用：</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>所选驱动器</translation>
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
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Fix All Short</source>
        <translation>全部修复（短）</translation>
    </message>
    <message>
        <source>Fix All Long</source>
        <translation>全部修复（长）</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Instant Secure Erase</source>
        <translation>即时安全擦除</translation>
    </message>
    <message>
        <source>Long Generic Test</source>
        <translation>长通用测试</translation>
    </message>
    <message>
        <source>Long Self Test</source>
        <translation>长自检</translation>
    </message>
    <message>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize 加密擦除</translation>
    </message>
    <message>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize 覆写</translation>
    </message>
    <message>
        <source>Set Max LBA</source>
        <translation>设置最大 LBA</translation>
    </message>
    <message>
        <source>Short Generic Test</source>
        <translation>短通用测试</translation>
    </message>
    <message>
        <source>Short Self Test</source>
        <translation>短自检</translation>
    </message>
    <message>
        <source>Simple Overwrite</source>
        <translation>简单覆写</translation>
    </message>
    <message>
        <source>Spin Down</source>
        <translation>停止转动</translation>
    </message>
    <message>
        <source>Tunable Capacity</source>
        <translation>可调容量</translation>
    </message>
    <message>
        <source>Two Minute Test</source>
        <translation>两分钟测试</translation>
    </message>
    <message>
        <source>Write Same Erase</source>
        <translation>Write Same 擦除</translation>
    </message>
    <message>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize 块擦除</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Selected drive is boot drive</source>
        <translation>所选驱动器是启动驱动器</translation>
    </message>
    <message>
        <source>Partial log extracted</source>
        <translation>仅提取了部分日志</translation>
    </message>
    <message>
        <source>Multiple drives selected for operation</source>
        <translation>为操作选择了多个驱动器</translation>
    </message>
    <message>
        <source>Operation not supported by drive</source>
        <translation>驱动器不支持此操作</translation>
    </message>
    <message>
        <source>Tool cannot process this operation</source>
        <translation>工具无法处理此操作</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>操作已在进行中</translation>
    </message>
    <message>
        <source>Operation aborted as tool has been closed</source>
        <translation>工具已关闭，操作已中止</translation>
    </message>
    <message>
        <source>Invalid parameters for operation</source>
        <translation>操作参数无效</translation>
    </message>
    <message>
        <source>Read LBA error count exceeded</source>
        <translation>LBA 读取错误数超出上限</translation>
    </message>
    <message>
        <source>Repair LBA count exceeded</source>
        <translation>待修复的 LBA 数超出上限</translation>
    </message>
    <message>
        <source>Repair LBA failed</source>
        <translation>LBA 修复失败</translation>
    </message>
    <message>
        <source>DST aborted</source>
        <translation>自检已中止</translation>
    </message>
    <message>
        <source>DST not started</source>
        <translation>自检未启动</translation>
    </message>
    <message>
        <source>DST failed</source>
        <translation>自检失败</translation>
    </message>
    <message>
        <source>No valid error LBA found</source>
        <translation>未找到有效的错误 LBA</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>文件无效</translation>
    </message>
    <message>
        <source>Failed To Start</source>
        <translation>启动失败</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>请从下列选项中选择一个主题。</translation>
    </message>
</context>
</TS>
