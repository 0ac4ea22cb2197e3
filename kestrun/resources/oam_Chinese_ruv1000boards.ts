<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Ruv1000CommonBrdCfgDialog</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP Route Info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>SIP Stack</source>
        <translation>SIP协议栈</translation>
    </message>
    <message>
        <source>SIP Trunk Statistical Info</source>
        <translation>SIP中继统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>D-Channle Config</source>
        <translation>D通道配置</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>协议栈</translation>
    </message>
    <message>
        <source>About Alarm...</source>
        <translation>告警相关...</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>[E1/T1/J1]Config</source>
        <translation>[E1/T1/J1]配置</translation>
    </message>
    <message>
        <source>Status&gt; </source>
        <translation>状态&gt; </translation>
    </message>
    <message>
        <source>DSP/XOIP/PRI/SS7-Configure</source>
        <translation>DSP/XOIP/PRI/SS7-配置</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>[Virtual] *PRI Board</source>
        <translation>[虚拟] *PRI板</translation>
    </message>
    <message>
        <source>[Virtual] *SS7 Board</source>
        <translation>[虚拟] *SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
</context>
</TS>
