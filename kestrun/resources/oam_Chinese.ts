<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reason:Success</source>
        <translation>原因：成功</translation>
    </message>
    <message>
        <source>Reason: Invalid node number</source>
        <translation>原因：无效的节点号</translation>
    </message>
    <message>
        <source>Reason: Invalid board number</source>
        <translation>原因：无效的板号</translation>
    </message>
    <message>
        <source>Reason: Invalid board type</source>
        <translation>原因：无效的板类型</translation>
    </message>
    <message>
        <source>Reason: Invalid other parameter</source>
        <translation>原因：无效的其他参数</translation>
    </message>
    <message>
        <source>Unknown error code[0X%1] please communication with varko corporation</source>
        <translation>未知错误码[0X%1]，请与瓦科公司联系</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>Setting up the Quorlane...</source>
        <translation>正在启动 Quorlane...</translation>
    </message>
</context>
</TS>
