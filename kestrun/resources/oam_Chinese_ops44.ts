<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RuvSipTrunkStatinfoTabpage</name>
    <message>
        <source>Error: reset statistics failure [%1]!</source>
        <translation>错误：复位统计信息失败 [%1]！</translation>
    </message>
</context>
<context>
    <name>StatinfoTabPage</name>
    <message>
        <source>Error: reset statistics failure [%1]!</source>
        <translation>错误：复位统计信息失败 [%1]！</translation>
    </message>
</context>
</TS>
