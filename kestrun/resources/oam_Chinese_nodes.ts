<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ruv1000ExtendBoardDialog</name>
    <message>
        <source>RUV1000 Extend Board</source>
        <translation>RUV1000 扩展板</translation>
    </message>
</context>
<context>
    <name>Ruv1000IconButton</name>
    <message>
        <source>Warning: Reset this mother board, the connection with MC will be lost. On resetting, all daughter board on it will be reset at the same time. Do you continue?</source>
        <translation>警告：复位此母板将断开与MC的连接，复位时其上所有子板将同时复位。是否继续？</translation>
    </message>
    <message>
        <source>Info: reset mother board failure for [%1]!</source>
        <translation>信息：复位母板失败[%1]！</translation>
    </message>
    <message>
        <source>Info: reset mother board success!</source>
        <translation>信息：复位母板成功！</translation>
    </message>
    <message>
        <source>Warning: Confirm to this?</source>
        <translation>警告：确认执行此操作吗？</translation>
    </message>
    <message>
        <source>Info: activate mother board failure for [%1]!</source>
        <translation>信息：激活母板失败[%1]！</translation>
    </message>
    <message>
        <source>Info: activate mother board success!</source>
        <translation>信息：激活母板成功！</translation>
    </message>
    <message>
        <source>Warning: Deactivate this mother board, the connection with MC will be lost. On doing this, all daughter board on it will be deactivate at the same time. Do you continue?</source>
        <translation>警告：去激活此母板将断开与MC的连接，同时其上所有子板也将被去激活。是否继续？</translation>
    </message>
    <message>
        <source>Info: deactivate mother board failure for [%1]!</source>
        <translation>信息：去激活母板失败[%1]！</translation>
    </message>
    <message>
        <source>Info: deactivate mother board success!</source>
        <translation>信息：去激活母板成功！</translation>
    </message>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Ruv1000LedTestDlg</name>
    <message>
        <source>LED Testing</source>
        <translation>LED测试</translation>
    </message>
    <message>
        <source>Type-</source>
        <translation>类型-</translation>
    </message>
    <message>
        <source>Times-</source>
        <translation>次数-</translation>
    </message>
    <message>
        <source>-th</source>
        <translation>-次</translation>
    </message>
    <message>
        <source>Continous time-</source>
        <translation>持续时间-</translation>
    </message>
    <message>
        <source>-ms</source>
        <translation>-毫秒</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Error: OAM_ag_testmsg [%1] !</source>
        <translation>错误：OAM_ag_testmsg [%1] ！</translation>
    </message>
    <message>
        <source>OAM_ag_testmsg succeed!</source>
        <translation>OAM_ag_testmsg 成功！</translation>
    </message>
</context>
<context>
    <name>Ruv1000MainBoardDialog</name>
    <message>
        <source>RUV1000 Mother Board</source>
        <translation>RUV1000 母板</translation>
    </message>
</context>
<context>
    <name>Ruv1000NodePropertyDlg</name>
    <message>
        <source>LED Test</source>
        <translation>LED测试</translation>
    </message>
    <message>
        <source>RUV300 Node property</source>
        <translation>RUV300 节点属性</translation>
    </message>
    <message>
        <source>RUV1000 Node property</source>
        <translation>RUV1000 节点属性</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>Active </source>
        <translation>激活 </translation>
    </message>
    <message>
        <source>deactive </source>
        <translation>去激活 </translation>
    </message>
</context>
<context>
    <name>Ruv300MainBoardDialog</name>
    <message>
        <source>RUV300 Mother Board</source>
        <translation>RUV300 母板</translation>
    </message>
</context>
<context>
    <name>Ruv4000MainBoardIcon</name>
    <message>
        <source>&amp;Property...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Stop...</source>
        <translation>停止(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>复位(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>Show &amp;Fand And Temperature</source>
        <translation>显示风扇和温度(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Ruv6000MainBoardIcon</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Update Firmware</source>
        <translation>升级固件(&amp;U)</translation>
    </message>
    <message>
        <source>Show &amp;Fand And Temperature</source>
        <translation>显示风扇和温度(&amp;F)</translation>
    </message>
</context>
<context>
    <name>RuvBoardCard</name>
    <message>
        <source>Info:file22222[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件22222[%s][行%d]ruv4000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>RUV4000 Mother Board</source>
        <translation>RUV4000 母板</translation>
    </message>
    <message>
        <source>Info:file[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件[%s][行%d]ruv4000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>Info:file22222[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件22222[%s][行%d]ruv6000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>RUV6000 Mother Board</source>
        <translation>RUV6000 母板</translation>
    </message>
    <message>
        <source>Info:file[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件[%s][行%d]ruv6000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>Error: [%s][line%d]</source>
        <translation>错误：[%s][行%d]</translation>
    </message>
</context>
<context>
    <name>RuvBoardTagIcon</name>
    <message>
        <source>&amp;Link (FXO-FXS)</source>
        <translation>连接(FXO-FXS)(&amp;L)</translation>
    </message>
    <message>
        <source>Loop&amp;Back</source>
        <translation>环回(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>全部复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>Error: Get Link(No.%1) status failure! For [%2]</source>
        <translation>错误：获取连接(编号%1)状态失败！原因[%2]</translation>
    </message>
    <message>
        <source>Error: Get loopback(No.%1) status failure! For [%2]!</source>
        <translation>错误：获取环回(编号%1)状态失败！原因[%2]！</translation>
    </message>
    <message>
        <source>Error: Link(FXO-FXS):(No.%1-%2)failure! For [%3]</source>
        <translation>错误：连接(FXO-FXS)：(编号%1-%2)失败！原因[%3]</translation>
    </message>
    <message>
        <source>Error: LoopBack(No.%1)failure! For [%2]</source>
        <translation>错误：环回(编号%1)失败！原因[%2]</translation>
    </message>
    <message>
        <source>Error: brdno[%1]!</source>
        <translation>错误：板号[%1]！</translation>
    </message>
    <message>
        <source>Error: reset failure [%1]!</source>
        <translation>错误：复位失败[%1]！</translation>
    </message>
    <message>
        <source>Info: reset success !</source>
        <translation>信息：复位成功！</translation>
    </message>
    <message>
        <source>Warning: Reset mobile module[%1] of node[%2], all operation with it will be reset. Do you continue ?</source>
        <translation>警告：复位节点[%2]的移动模块[%1]，其所有操作都将被复位。是否继续？</translation>
    </message>
</context>
<context>
    <name>RuvChassisNodeDialog</name>
    <message>
        <source>RUV4000 Node property</source>
        <translation>RUV4000 节点属性</translation>
    </message>
    <message>
        <source>RUV6000 Node property</source>
        <translation>RUV6000 节点属性</translation>
    </message>
    <message>
        <source>Active </source>
        <translation>激活 </translation>
    </message>
    <message>
        <source>Deactive </source>
        <translation>去激活 </translation>
    </message>
</context>
<context>
    <name>RuvMainBoardIcon</name>
    <message>
        <source>Warning: Stop this mother board, the connection with MC will be lost. All daughter board on it will be lost too at this time. Do you continue?</source>
        <translation>警告：停止此母板将断开与MC的连接，其上所有子板也将同时断开。是否继续？</translation>
    </message>
    <message>
        <source>Error: Stop mother board[%1.%2] failure [%3]!</source>
        <translation>错误：停止母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Info: Stop mother board[%1.%2] success!</source>
        <translation>信息：停止母板[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Warning: Reset this mother board, the connection with MC will be lost. On reseting, all daughter boardon it will be reset at the time. Do you continue?</source>
        <translation>警告：复位此母板将断开与MC的连接，复位时其上所有子板将同时复位。是否继续？</translation>
    </message>
    <message>
        <source>Info: Reset Mother Board[%1.%2] Failure [%3]!</source>
        <translation>信息：复位母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Info: Reset Mother Board[%1.%2] Success!</source>
        <translation>信息：复位母板[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvNodeTopRow</name>
    <message>
        <source>RUV Node No</source>
        <translation>RUV 节点号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>NetMask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Modify IP Address</source>
        <translation>修改IP地址</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modify IP</source>
        <translation>修改IP(&amp;M)</translation>
    </message>
    <message>
        <source>Node %1 is now an %2, not the %3 this window shows: nothing is written to it from here. Close this window and open the node again from its icon.</source>
        <translation>节点%1现在是%2，不是本窗口显示的%3：不会从这里向它写入任何内容。请关闭本窗口，从节点图标重新打开该节点。</translation>
    </message>
</context>
</TS>
