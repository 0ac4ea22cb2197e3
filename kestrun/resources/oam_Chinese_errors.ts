<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Reason: time out.</source>
        <translation>原因：超时。</translation>
    </message>
    <message>
        <source>Reason: LinkLost.</source>
        <translation>原因：链路断开。</translation>
    </message>
    <message>
        <source>Reason: no SN</source>
        <translation>原因：没有可用的序列号</translation>
    </message>
    <message>
        <source>Reason: mc com send queue is full</source>
        <translation>原因：MC通信发送队列已满</translation>
    </message>
    <message>
        <source>Reason: not support</source>
        <translation>原因：不支持</translation>
    </message>
</context>
</TS>
