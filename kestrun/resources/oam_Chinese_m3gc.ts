<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>M3gTableWidget</name>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Error:failed to M3GC[%1] get board[%2:%3] connection status![%4]
</source>
        <translation>错误：获取M3GC[%1]的板卡[%2:%3]连接状态失败！[%4]
</translation>
    </message>
    <message>
        <source>Error:failed to M3GC[%1] add board[%2:%3]![%4]
</source>
        <translation>错误：向M3GC[%1]添加板卡[%2:%3]失败！[%4]
</translation>
    </message>
    <message>
        <source>Error:failed to M3GC[%1] delete board[%2,%3]![%4]
</source>
        <translation>错误：从M3GC[%1]删除板卡[%2,%3]失败！[%4]
</translation>
    </message>
</context>
<context>
    <name>M3gcAdvancedTab</name>
    <message>
        <source>N</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>B</source>
        <translation>板卡</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>计数</translation>
    </message>
    <message>
        <source> N:   RUV Node#</source>
        <translation> 节点：RUV节点号</translation>
    </message>
    <message>
        <source> B:   Board#</source>
        <translation> 板卡：板卡号</translation>
    </message>
    <message>
        <source> Cnt: StatusCnt</source>
        <translation> 计数：状态计数</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Active But Link Fail</source>
        <translation>已激活但链路失败</translation>
    </message>
    <message>
        <source>Active And Link Success</source>
        <translation>已激活且链路成功</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>[%1] NODE</source>
        <translation>[%1] 节点</translation>
    </message>
</context>
<context>
    <name>M3gcGeneralTab</name>
    <message>
        <source>Console Out</source>
        <translation>控制台输出</translation>
    </message>
    <message>
        <source>Log Level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Lib Version</source>
        <translation>库版本</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Info: successful setting M3GC configure information !</source>
        <translation>信息：成功设置M3GC配置信息！</translation>
    </message>
    <message>
        <source>Error: failed setting M3GC&apos;s configure information [%1] !</source>
        <translation>错误：设置M3GC配置信息失败[%1]！</translation>
    </message>
</context>
<context>
    <name>M3gcH324mCnfTab</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>SRP</source>
        <translation>SRP</translation>
    </message>
    <message>
        <source>NSRP</source>
        <translation>NSRP</translation>
    </message>
    <message>
        <source>WNSRP</source>
        <translation>WNSRP</translation>
    </message>
    <message>
        <source>conflict security</source>
        <translation>冲突安全</translation>
    </message>
    <message>
        <source>3G Type</source>
        <translation>3G类型</translation>
    </message>
    <message>
        <source>MONA</source>
        <translation>MONA</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>AMR</source>
        <translation>AMR</translation>
    </message>
    <message>
        <source>G723</source>
        <translation>G723</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>H263</source>
        <translation>H263</translation>
    </message>
    <message>
        <source>IsMSDManual</source>
        <translation>MSD手动</translation>
    </message>
    <message>
        <source>IsTCSManual</source>
        <translation>TCS手动</translation>
    </message>
    <message>
        <source>IsOLCManual</source>
        <translation>OLC手动</translation>
    </message>
    <message>
        <source>LinkType</source>
        <translation>链路类型</translation>
    </message>
    <message>
        <source>OLCPolicy</source>
        <translation>OLC策略</translation>
    </message>
    <message>
        <source>AudioCodes</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>VideoCodes</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>DTMF by string</source>
        <translation>DTMF字符串方式</translation>
    </message>
    <message>
        <source>DTMF by UI</source>
        <translation>DTMF用户输入方式</translation>
    </message>
    <message>
        <source>MSD Timeout(s)</source>
        <translation>MSD超时(秒)</translation>
    </message>
    <message>
        <source>TCS Timeout(s)</source>
        <translation>TCS超时(秒)</translation>
    </message>
    <message>
        <source>OLC Timeout(s)</source>
        <translation>OLC超时(秒)</translation>
    </message>
    <message>
        <source>RTD Timeout(s)</source>
        <translation>RTD超时(秒)</translation>
    </message>
    <message>
        <source>RM Timeout(s)</source>
        <translation>RM超时(秒)</translation>
    </message>
    <message>
        <source>LocalTerminalType</source>
        <translation>本地终端类型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Info: successful setting M3GC&apos;s H324M configure information !</source>
        <translation>信息：成功设置M3GC的H324M配置信息！</translation>
    </message>
    <message>
        <source>Error: failed setting M3GC&apos;s H324M configure information [%1] !</source>
        <translation>错误：设置M3GC的H324M配置信息失败[%1]！</translation>
    </message>
</context>
<context>
    <name>M3gcPropertyDlg</name>
    <message>
        <source>M3GC Property</source>
        <translation>M3GC属性</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>H324M</source>
        <translation>H324M</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
</context>
</TS>
