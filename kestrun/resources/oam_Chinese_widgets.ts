<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>%1 is no longer at the MC</source>
        <translation>%1已不在MC中</translation>
    </message>
    <message>
        <source>%1 changed: read it again</source>
        <translation>%1已改变：请重新读取</translation>
    </message>
</context>
<context>
    <name>RuvDialog</name>
    <message>
        <source>Warning: the window holds input that is not saved. Close the window and discard it?</source>
        <translation>警告：窗口中有尚未保存的输入。关闭窗口并放弃这些输入吗？</translation>
    </message>
</context>
<context>
    <name>RuvModifyNodeIpDlg</name>
    <message>
        <source>rUV Node Information</source>
        <translation>rUV节点信息</translation>
    </message>
    <message>
        <source>rUV Node No</source>
        <translation>rUV节点号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify rUV Node base IP address...</source>
        <translation>修改rUV节点基础IP地址...</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation>错误：子网掩码无效！</translation>
    </message>
    <message>
        <source>Error: Modify RUV Node IP failure! for [%1]</source>
        <translation>错误：修改RUV节点IP失败！原因[%1]</translation>
    </message>
    <message>
        <source>Info: Modify RUV Node IP Success!</source>
        <translation>信息：修改RUV节点IP成功！</translation>
    </message>
</context>
<context>
    <name>RuvWriteReport</name>
    <message>
        <source>Written: %1</source>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Not tried: %1</source>
        <translation>未尝试：%1</translation>
    </message>
    <message>
        <source>Nothing to write: nothing was sent.</source>
        <translation>没有要写入的内容：未发送任何内容。</translation>
    </message>
    <message>
        <source>… (%1 more)</source>
        <translation>…（另有 %1 项）</translation>
    </message>
</context>
</TS>
