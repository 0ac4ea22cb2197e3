<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RuvSpan_D_Channel_ConfigureInfoLoadDlg</name>
    <message>
        <source>D-Channel Parameters</source>
        <translation>D通道参数</translation>
    </message>
</context>
</TS>
