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
    <message>
        <source>Reason: The M3GC unit does not exist</source>
        <translation>原因：M3GC单元不存在</translation>
    </message>
    <message>
        <source>Reason: No 3G board at this address</source>
        <translation>原因：该地址没有3G板</translation>
    </message>
    <message>
        <source>Reason: The 3G board is already assigned to this M3GC unit</source>
        <translation>原因：该3G板已分配给此M3GC单元</translation>
    </message>
    <message>
        <source>Reason: Invalid M3GC request</source>
        <translation>原因：无效的M3GC请求</translation>
    </message>
    <message>
        <source>Reason: The 3G board is not assigned to this M3GC unit</source>
        <translation>原因：该3G板未分配给此M3GC单元</translation>
    </message>
</context>
</TS>
