<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg</name>
    <message>
        <source>Time Slot(CIC)</source>
        <translation>时隙(CIC)</translation>
    </message>
    <message>
        <source>R[H/M]B</source>
        <translation>远端闭塞</translation>
    </message>
    <message>
        <source>L[H/M]B</source>
        <translation>本端闭塞</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>呼叫</translation>
    </message>
</context>
<context>
    <name>RuvSS7StackForm</name>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>DPC Length</source>
        <translation>DPC长度</translation>
    </message>
    <message>
        <source>OPC</source>
        <translation>源信令点码</translation>
    </message>
    <message>
        <source>SSF</source>
        <translation>子业务字段</translation>
    </message>
    <message>
        <source>Stack Module Type</source>
        <translation>协议栈模块类型</translation>
    </message>
    <message>
        <source>Stack Module Variant</source>
        <translation>协议栈模块变体</translation>
    </message>
    <message>
        <source>Stack Module Number</source>
        <translation>协议栈模块数</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Error: Module has existed now !</source>
        <translation>错误：模块已存在！</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdPriDChannelCfgTabPage</name>
    <message>
        <source>N:DCH.nodeno</source>
        <translation>N:D通道节点号</translation>
    </message>
    <message>
        <source>B:DCH.brdno</source>
        <translation>B:D通道板号</translation>
    </message>
    <message>
        <source>S:DCH.prino</source>
        <translation>S:D通道PRI号</translation>
    </message>
    <message>
        <source>P:for ISDN-PRI board#</source>
        <translation>P:ISDN-PRI板号</translation>
    </message>
    <message>
        <source>C:DCH up counter</source>
        <translation>C:D通道建立计数</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdWarningMsgTabPage</name>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg</name>
    <message>
        <source>Watch All</source>
        <translation>全部监视</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
</context>
</TS>
