<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <source>Health</source>
        <translation>ヘルス</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Accept license</source>
        <translation>ライセンスに同意する</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>以下からテーマを選択してください。</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID ディスク</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <source>Event Polling Frequency</source>
        <translation>イベントのポーリング間隔</translation>
    </message>
    <message>
        <source>SMART Polling Frequency</source>
        <translation>SMART のポーリング間隔</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 時間</translation>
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
        <translation>ドライブの詳細</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>空き:</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>ドライブの詳細</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>空き:</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>選択したドライブ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Fix All Short</source>
        <translation>すべて修復 (ショート)</translation>
    </message>
    <message>
        <source>Fix All Long</source>
        <translation>すべて修復 (ロング)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Instant Secure Erase</source>
        <translation>インスタント セキュア消去</translation>
    </message>
    <message>
        <source>Long Generic Test</source>
        <translation>ロング汎用テスト</translation>
    </message>
    <message>
        <source>Long Self Test</source>
        <translation>ロング セルフテスト</translation>
    </message>
    <message>
        <source>Sanitize Crypto Erase</source>
        <translation>サニタイズ (暗号消去)</translation>
    </message>
    <message>
        <source>Sanitize Overwrite</source>
        <translation>サニタイズ (上書き)</translation>
    </message>
    <message>
        <source>Set Max LBA</source>
        <translation>最大 LBA の設定</translation>
    </message>
    <message>
        <source>Short Generic Test</source>
        <translation>ショート汎用テスト</translation>
    </message>
    <message>
        <source>Short Self Test</source>
        <translation>ショート セルフテスト</translation>
    </message>
    <message>
        <source>Simple Overwrite</source>
        <translation>単純上書き</translation>
    </message>
    <message>
        <source>Spin Down</source>
        <translation>スピンダウン</translation>
    </message>
    <message>
        <source>Tunable Capacity</source>
        <translation>容量の調整</translation>
    </message>
    <message>
        <source>Two Minute Test</source>
        <translation>2 分間テスト</translation>
    </message>
    <message>
        <source>Write Same Erase</source>
        <translation>Write Same による消去</translation>
    </message>
    <message>
        <source>Sanitize Block Erase</source>
        <translation>サニタイズ (ブロック消去)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Selected drive is boot drive</source>
        <translation>選択したドライブはブートドライブです</translation>
    </message>
    <message>
        <source>Partial log extracted</source>
        <translation>ログの一部のみを取得しました</translation>
    </message>
    <message>
        <source>Multiple drives selected for operation</source>
        <translation>操作に複数のドライブが選択されています</translation>
    </message>
    <message>
        <source>Operation not supported by drive</source>
        <translation>この操作はドライブでサポートされていません</translation>
    </message>
    <message>
        <source>Tool cannot process this operation</source>
        <translation>ツールはこの操作を処理できません</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>操作はすでに実行中です</translation>
    </message>
    <message>
        <source>Operation aborted as tool has been closed</source>
        <translation>ツールが終了したため操作を中止しました</translation>
    </message>
    <message>
        <source>Invalid parameters for operation</source>
        <translation>操作のパラメーターが無効です</translation>
    </message>
    <message>
        <source>Read LBA error count exceeded</source>
        <translation>LBA の読み取りエラー数が上限を超えました</translation>
    </message>
    <message>
        <source>Repair LBA count exceeded</source>
        <translation>修復する LBA の数が上限を超えました</translation>
    </message>
    <message>
        <source>Repair LBA failed</source>
        <translation>LBA の修復に失敗しました</translation>
    </message>
    <message>
        <source>DST aborted</source>
        <translation>セルフテストが中止されました</translation>
    </message>
    <message>
        <source>DST not started</source>
        <translation>セルフテストが開始されませんでした</translation>
    </message>
    <message>
        <source>DST failed</source>
        <translation>セルフテストに失敗しました</translation>
    </message>
    <message>
        <source>No valid error LBA found</source>
        <translation>有効なエラー LBA が見つかりません</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>無効なファイルです</translation>
    </message>
    <message>
        <source>Failed To Start</source>
        <translation>開始できませんでした</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <source>Selected</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>以下からテーマを選択してください。</translation>
    </message>
</context>
</TS>
