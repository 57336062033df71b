<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<!-- The window's own texts in traditional characters, for Taiwan, Hong Kong and Macau.
     Written and reviewed by hand: every source is the simplified text as the window writes
     it; texts written alike in both scripts are listed too, so that each window text has its
     entry.  The calendar's names (animals, months, terms, 纳音, festivals) come from the
     library in either script and are not here. -->
<context>
    <name>wannianli</name>
    <!-- The layout: captions, tooltips and the footer -->
    <message>
        <source>起始日期：</source>
        <translation>起始日期：</translation>
    </message>
    <message>
        <source>终止日期：</source>
        <translation>終止日期：</translation>
    </message>
    <message>
        <source>查询干支：</source>
        <translation>查詢干支：</translation>
    </message>
    <message>
        <source>干支查询</source>
        <translation>干支查詢</translation>
    </message>
    <message>
        <source>欢迎下载</source>
        <translation>歡迎下載</translation>
    </message>
    <message>
        <source>版权标示</source>
        <translation>版權標示</translation>
    </message>
    <message>
        <source>中国软件</source>
        <translation>中國軟件</translation>
    </message>
    <message>
        <source>当前本机时间：</source>
        <translation>當前本機時間：</translation>
    </message>
    <message>
        <source>本机当前时间</source>
        <translation>本機當前時間</translation>
    </message>
    <message>
        <source>今</source>
        <translation>今</translation>
    </message>
    <message>
        <source>年</source>
        <translation>年</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>所选日期干支纪年</source>
        <translation>所選日期干支紀年</translation>
    </message>
    <message>
        <source>当日十二时辰序列</source>
        <translation>當日十二時辰序列</translation>
    </message>
    <message>
        <source>所选日期的时间干支：</source>
        <translation>所選日期的時間干支：</translation>
    </message>
    <message>
        <source>Quenbo工作室 出品 · 农历万年历 Xelmar 1.0</source>
        <translation>Quenbo工作室 出品 · 農曆萬年曆 Xelmar 1.0</translation>
    </message>
    <message>
        <source>下载地址： </source>
        <translation>下載地址： </translation>
    </message>
    <!-- Accessible names and descriptions -->
    <message>
        <source>万年历</source>
        <translation>萬年曆</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>要显示的年份，%1 至 %2</source>
        <translation>要顯示的年份，%1 至 %2</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>要显示的月份，1 至 12</source>
        <translation>要顯示的月份，1 至 12</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>显示今天所在的月份并选中今天（Home）</source>
        <translation>顯示今天所在的月份並選中今天（Home）</translation>
    </message>
    <message>
        <source>月历</source>
        <translation>月曆</translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>干支查询的起始日期，如 1600-1-1</source>
        <translation>干支查詢的起始日期，如 1600-1-1</translation>
    </message>
    <message>
        <source>终止日期</source>
        <translation>終止日期</translation>
    </message>
    <message>
        <source>干支查询的终止日期，如 2100-12-31</source>
        <translation>干支查詢的終止日期，如 2100-12-31</translation>
    </message>
    <message>
        <source>查询干支</source>
        <translation>查詢干支</translation>
    </message>
    <message>
        <source>要查找的年、月、日干支六字，如 壬辰年 壬子月 丙辰日</source>
        <translation>要查找的年、月、日干支六字，如 壬辰年 壬子月 丙辰日</translation>
    </message>
    <message>
        <source>在起始日期与终止日期之间查找干支相符的日期</source>
        <translation>在起始日期與終止日期之間查找干支相符的日期</translation>
    </message>
    <message>
        <source>查询结果</source>
        <translation>查詢結果</translation>
    </message>
    <message>
        <source>找到的日期；单击或回车显示该日，Ctrl+C 复制所选日期</source>
        <translation>找到的日期；單擊或回車顯示該日，Ctrl+C 複製所選日期</translation>
    </message>
    <message>
        <source>所选日期的时间干支</source>
        <translation>所選日期的時間干支</translation>
    </message>
    <message>
        <source>欢迎下载：在浏览器中打开</source>
        <translation>歡迎下載：在瀏覽器中打開</translation>
    </message>
    <message>
        <source>已选</source>
        <translation>已選</translation>
    </message>
    <message>
        <source>第%1周</source>
        <translation>第%1週</translation>
    </message>
    <!-- The grid's menu, tooltips and help -->
    <message>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>转到日期…</source>
        <translation>轉到日期…</translation>
    </message>
    <message>
        <source>按本历法推算</source>
        <translation>按本曆法推算</translation>
    </message>
    <message>
        <source>按历史历书</source>
        <translation>按歷史曆書</translation>
    </message>
    <message>
        <source>（时刻不详）</source>
        <translation>（時刻不詳）</translation>
    </message>
    <message>
        <source>本历法推算：</source>
        <translation>本曆法推算：</translation>
    </message>
    <message>
        <source>按历史历书：1600—1928 年的农历月与节气日取自当年印行的历书（大统历、时宪历与民国历书，据 Y. T. Liu 的汇编），节气与朔的时刻不详；1929 年起按世界时（ΔT）推算，用东经 120° 的标准时。</source>
        <translation>按歷史曆書：1600—1928 年的農曆月與節氣日取自當年印行的曆書（大統曆、時憲曆與民國曆書，據 Y. T. Liu 的彙編），節氣與朔的時刻不詳；1929 年起按世界時（ΔT）推算，用東經 120° 的標準時。</translation>
    </message>
    <message>
        <source>休</source>
        <translation>休</translation>
    </message>
    <message>
        <source>班</source>
        <translation>班</translation>
    </message>
    <message>
        <source>休班：</source>
        <translation>休班：</translation>
    </message>
    <message>
        <source>显示休班</source>
        <translation>顯示休班</translation>
    </message>
    <message>
        <source>按世界时（ΔT）推算</source>
        <translation>按世界時（ΔT）推算</translation>
    </message>
    <message>
        <source>当前：</source>
        <translation>當前：</translation>
    </message>
    <message>
        <source>农历</source>
        <translation>農曆</translation>
    </message>
    <message>
        <source>农历：</source>
        <translation>農曆：</translation>
    </message>
    <message>
        <source>朔：</source>
        <translation>朔：</translation>
    </message>
    <message>
        <source>干支：</source>
        <translation>干支：</translation>
    </message>
    <message>
        <source>纳音：</source>
        <translation>納音：</translation>
    </message>
    <message>
        <source>节气：</source>
        <translation>節氣：</translation>
    </message>
    <message>
        <source>节日：</source>
        <translation>節日：</translation>
    </message>
    <message>
        <source>月历上的按键
←→ 前一日、后一日　↑↓ 前一周、后一周
PageUp/PageDown 上月、下月（日子不变，月份短时取月末）
Home 今天　End 本月最后一天
Ctrl+Home 本月第一天　Ctrl+End 本月最后一天
Ctrl+C 复制所选日期　Ctrl+G 转到日期
Ctrl+Y 年历　Ctrl+P 打印本月
回车或双击 详情（已打开时再按回车转入详情，Esc 关闭）
Shift+F10 或菜单键 打开菜单　F1 本说明
Tab 在年份、月份、今、月历与查询之间移动

菜单（右键单击月历，Shift+F10 或菜单键）
详情…：所选日期的全部说明与黄历，随所选日期更新
复制：所选日期的说明
转到日期…：公历日期、月份或农历日期
今天：显示今天
按本历法推算：本历法的规则（默认）
按世界时（ΔT）推算：节气与朔按世界时计
按历史历书：1600—1928年按当年印行的历书，此后按世界时
显示休班：在月历上标出放假（休）与调休上班（班）的日子
在月历中显示节日：节日写在农历日的位置
农历周年…：所选日期的农历月日在以后各年的公历日期，可存为日历文件
简体字、繁體字：窗口的文字
年历…：全年十二个月，单击或用方向键选定日期，可打印或存为PDF
打印本月…、本月存为PDF…：本月印在一页上
关于：版本、许可与数据来源

查询结果：单击或回车显示该日，Ctrl+C 复制所选日期

</source>
        <translation>月曆上的按鍵
←→ 前一日、後一日　↑↓ 前一週、後一週
PageUp/PageDown 上月、下月（日子不變，月份短時取月末）
Home 今天　End 本月最後一天
Ctrl+Home 本月第一天　Ctrl+End 本月最後一天
Ctrl+C 複製所選日期　Ctrl+G 轉到日期
Ctrl+Y 年曆　Ctrl+P 列印本月
回車或雙擊 詳情（已打開時再按回車轉入詳情，Esc 關閉）
Shift+F10 或選單鍵 打開選單　F1 本說明
Tab 在年份、月份、今、月曆與查詢之間移動

選單（右鍵單擊月曆，Shift+F10 或選單鍵）
詳情…：所選日期的全部說明與黃曆，隨所選日期更新
複製：所選日期的說明
轉到日期…：公曆日期、月份或農曆日期
今天：顯示今天
按本曆法推算：本曆法的規則（預設）
按世界時（ΔT）推算：節氣與朔按世界時計
按歷史曆書：1600—1928年按當年印行的曆書，此後按世界時
顯示休班：在月曆上標出放假（休）與調休上班（班）的日子
在月曆中顯示節日：節日寫在農曆日的位置
農曆週年…：所選日期的農曆月日在以後各年的公曆日期，可存為日曆檔案
简体字、繁體字：視窗的文字
年曆…：全年十二個月，單擊或用方向鍵選定日期，可列印或存為PDF
列印本月…、本月存為PDF…：本月印在一頁上
關於：版本、授權與資料來源

查詢結果：單擊或回車顯示該日，Ctrl+C 複製所選日期

</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>按键与菜单</source>
        <translation>按鍵與選單</translation>
    </message>
    <message>
        <source>农历万年历 wannianli %1</source>
        <translation>農曆萬年曆 wannianli %1</translation>
    </message>
    <message>
        <source>许可：MIT 许可证</source>
        <translation>授權：MIT 授權條款</translation>
    </message>
    <message>
        <source>数据来源：
节气由太阳历表算出（50 项级数，IAU 1980 章动，IAU 1976 岁差，光行差）；
朔由月相的解析级数算出；
农历月与闰月按规则推定：冬至在十一月，无中气的月份为闰月；
ΔT 取 Espenak 与 Meeus（2006）的多项式；
1901—2100 年与香港天文台公布的农历表核对。</source>
        <translation>資料來源：
節氣由太陽曆表算出（50 項級數，IAU 1980 章動，IAU 1976 歲差，光行差）；
朔由月相的解析級數算出；
農曆月與閏月按規則推定：冬至在十一月，無中氣的月份為閏月；
ΔT 取 Espenak 與 Meeus（2006）的多項式；
1901—2100 年與香港天文台公佈的農曆表核對。</translation>
    </message>
    <message>
        <source>无法打开网页 %1，网址已复制到剪贴板。</source>
        <translation>無法打開網頁 %1，網址已複製到剪貼簿。</translation>
    </message>
    <!-- The clock and the panel -->
    <message>
        <source>%1时%2分%3秒</source>
        <translation>%1時%2分%3秒</translation>
    </message>
    <message>
        <source>%1时%2分</source>
        <translation>%1時%2分</translation>
    </message>
    <message>
        <source>时</source>
        <translation>時</translation>
    </message>
    <!-- Dates typed, the go-to-date box and the search's messages -->
    <message>
        <source>转到日期</source>
        <translation>轉到日期</translation>
    </message>
    <message>
        <source>公历日期（%1，年份 %2）、月份（2026-12）或农历日期（农历2026年正月十五）：</source>
        <translation>公曆日期（%1，年份 %2）、月份（2026-12）或農曆日期（農曆2026年正月十五）：</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>请按 %1 的格式输入（年份 %2）。</source>
        <translation>請按 %1 的格式輸入（年份 %2）。</translation>
    </message>
    <message>
        <source>%1为空。</source>
        <translation>%1為空。</translation>
    </message>
    <message>
        <source>%1“%2”不是日期。</source>
        <translation>%1「%2」不是日期。</translation>
    </message>
    <message>
        <source>%1不在 %2 年之间，日历无法显示。</source>
        <translation>%1不在 %2 年之間，日曆無法顯示。</translation>
    </message>
    <message>
        <source>起始日期在终止日期之后！</source>
        <translation>起始日期在終止日期之後！</translation>
    </message>
    <message>
        <source>输入的八字错误！</source>
        <translation>輸入的八字錯誤！</translation>
    </message>
    <message>
        <source>没有结果！</source>
        <translation>沒有結果！</translation>
    </message>
    <message>
        <source>查询完毕！没有 %1 项。请检查输入正确与否！ </source>
        <translation>查詢完畢！沒有 %1 項。請檢查輸入正確與否！ </translation>
    </message>
    <message>
        <source>查询完毕！共有 %1 项。点击即可显示！ </source>
        <translation>查詢完畢！共有 %1 項。點擊即可顯示！ </translation>
    </message>
    <message>
        <source>日期“%1”不存在：%2。</source>
        <translation>日期「%1」不存在：%2。</translation>
    </message>
    <message>
        <source>日期“%1”不在 %2 年之间。</source>
        <translation>日期「%1」不在 %2 年之間。</translation>
    </message>
    <message>
        <source>%1年%2月只有%3天</source>
        <translation>%1年%2月只有%3天</translation>
    </message>
    <message>
        <source>一年只有12个月</source>
        <translation>一年只有12個月</translation>
    </message>
    <message>
        <source>注意：%1日没有%2时（%1日的%3时是%4时），只按年、月、日查询。</source>
        <translation>注意：%1日沒有%2時（%1日的%3時是%4時），只按年、月、日查詢。</translation>
    </message>
    <message>
        <source>注意：“%1”不是时辰干支，只按年、月、日查询。</source>
        <translation>注意：「%1」不是時辰干支，只按年、月、日查詢。</translation>
    </message>
    <message>
        <source>在月历中显示节日</source>
        <translation>在月曆中顯示節日</translation>
    </message>
    <message>
        <source>农历周年…</source>
        <translation>農曆週年…</translation>
    </message>
    <message>
        <source>农历周年</source>
        <translation>農曆週年</translation>
    </message>
    <message>
        <source>每年农历%1的公历日期，周年从%2年算起</source>
        <translation>每年農曆%1的公曆日期，週年從%2年算起</translation>
    </message>
    <message>
        <source>日历中事件的标题</source>
        <translation>日曆中事件的標題</translation>
    </message>
    <message>
        <source>起始年</source>
        <translation>起始年</translation>
    </message>
    <message>
        <source>年数</source>
        <translation>年數</translation>
    </message>
    <message>
        <source>标题：</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>起始年：</source>
        <translation>起始年：</translation>
    </message>
    <message>
        <source>年数：</source>
        <translation>年數：</translation>
    </message>
    <message>
        <source>月小之年记在次日（下月初一）</source>
        <translation>月小之年記在次日（下月初一）</translation>
    </message>
    <message>
        <source>农历周年的公历日期</source>
        <translation>農曆週年的公曆日期</translation>
    </message>
    <message>
        <source>公历</source>
        <translation>公曆</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>周年</source>
        <translation>週年</translation>
    </message>
    <message>
        <source>%1周年</source>
        <translation>%1週年</translation>
    </message>
    <message>
        <source>保存为日历文件…</source>
        <translation>儲存為日曆檔案…</translation>
    </message>
    <!-- The details view of the selected day: its window, its menu item and the almanac's lines -->
    <message>
        <source>详情…</source>
        <translation>詳情…</translation>
    </message>
    <message>
        <source>日期详情</source>
        <translation>日期詳情</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>保存为日历文件</source>
        <translation>儲存為日曆檔案</translation>
    </message>
    <message>
        <source>日历文件 (*.ics)</source>
        <translation>日曆檔案 (*.ics)</translation>
    </message>
    <message>
        <source>未能保存</source>
        <translation>未能儲存</translation>
    </message>
    <message>
        <source>未能保存 %1：%2</source>
        <translation>未能儲存 %1：%2</translation>
    </message>
    <message>
        <source>时辰：</source>
        <translation>時辰：</translation>
    </message>
    <message>
        <source>建除：</source>
        <translation>建除：</translation>
    </message>
    <message>
        <source>值神：</source>
        <translation>值神：</translation>
    </message>
    <message>
        <source>冲煞：</source>
        <translation>沖煞：</translation>
    </message>
    <message>
        <source>冲%1 %2 煞%3</source>
        <translation>沖%1 %2 煞%3</translation>
    </message>
    <message>
        <source>星宿：</source>
        <translation>星宿：</translation>
    </message>
    <message>
        <source>彭祖百忌：</source>
        <translation>彭祖百忌：</translation>
    </message>
    <message>
        <source>物候：</source>
        <translation>物候：</translation>
    </message>
    <message>
        <source>数九：</source>
        <translation>數九：</translation>
    </message>
    <message>
        <source>三伏：</source>
        <translation>三伏：</translation>
    </message>
    <message>
        <source>第%1天</source>
        <translation>第%1天</translation>
    </message>
    <message>
        <source>月相：</source>
        <translation>月相：</translation>
    </message>
    <!-- The year view and the calendar on paper -->
    <message>
        <source>%1月</source>
        <translation>%1月</translation>
    </message>
    <message>
        <source>%1年　农历%2年</source>
        <translation>%1年　農曆%2年</translation>
    </message>
    <message>
        <source>红字：节气、春节与节日　休：放假　班：调休上班</source>
        <translation>紅字：節氣、春節與節日　休：放假　班：調休上班</translation>
    </message>
    <message>
        <source>年历</source>
        <translation>年曆</translation>
    </message>
    <message>
        <source>年历…</source>
        <translation>年曆…</translation>
    </message>
    <message>
        <source>←→ 前一日、后一日　↑↓ 前一周、后一周　PageUp/PageDown 上月、下月　Ctrl+P 打印　Esc 关闭</source>
        <translation>←→ 前一日、後一日　↑↓ 前一週、後一週　PageUp/PageDown 上月、下月　Ctrl+P 列印　Esc 關閉</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>列印…</translation>
    </message>
    <message>
        <source>打印本月…</source>
        <translation>列印本月…</translation>
    </message>
    <message>
        <source>存为PDF</source>
        <translation>存為PDF</translation>
    </message>
    <message>
        <source>存为PDF…</source>
        <translation>存為PDF…</translation>
    </message>
    <message>
        <source>本月存为PDF…</source>
        <translation>本月存為PDF…</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <!-- Screen-reader texts of the panel, the grid's description, holiday files and saving -->
    <message>
        <source>日期“%1”超出日历：%2。</source>
        <translation>日期「%1」超出日曆：%2。</translation>
    </message>
    <message>
        <source>方向键选择日期，回车看详情，F1 列出全部按键与菜单</source>
        <translation>方向鍵選擇日期，回車看詳情，F1 列出全部按鍵與選單</translation>
    </message>
    <message>
        <source>所选日期：%1</source>
        <translation>所選日期：%1</translation>
    </message>
    <message>
        <source>农历：%1</source>
        <translation>農曆：%1</translation>
    </message>
    <message>
        <source>干支：%1</source>
        <translation>干支：%1</translation>
    </message>
    <message>
        <source>纳音：%1</source>
        <translation>納音：%1</translation>
    </message>
    <message>
        <source>十二时辰：%1</source>
        <translation>十二時辰：%1</translation>
    </message>
    <message>
        <source>以下放假安排文件有问题，未读入（月历中不标出其中的休班）：</source>
        <translation>以下放假安排檔案有問題，未讀入（月曆中不標出其中的休班）：</translation>
    </message>
    <message>
        <source>放假安排文件</source>
        <translation>放假安排檔案</translation>
    </message>
    <message>
        <source>休班：没有放假安排的资料。</source>
        <translation>休班：沒有放假安排的資料。</translation>
    </message>
    <message>
        <source>休班：%1—%2 年国务院办公厅发布的放假安排（据 holiday-cn 项目的整理，MIT 许可）；以后各年可把同样格式的文件放在数据目录的 wannianli/holidays/ 中。</source>
        <translation>休班：%1—%2 年國務院辦公廳發布的放假安排（據 holiday-cn 項目的整理，MIT 許可）；以後各年可把同樣格式的檔案放在資料目錄的 wannianli/holidays/ 中。</translation>
    </message>
    <message>
        <source>已保存 %1 个日期到 %2</source>
        <translation>已儲存 %1 個日期到 %2</translation>
    </message>
</context>
</TS>
