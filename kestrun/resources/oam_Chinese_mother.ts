<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MotherBoardRcsptCfgFrame</name>
    <message>
        <source>Local Crystal</source>
        <translation>本地晶振</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>图例说明</translation>
    </message>
    <message>
        <source>C: Currently Used Reference Clock Source</source>
        <translation>C：当前使用的参考时钟源</translation>
    </message>
    <message>
        <source>X: Reference Clock Sources in configuration table</source>
        <translation>X：配置表中的参考时钟源</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>MotherGeneralTab</name>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>ConnectIP:</source>
        <translation>连接IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>NetMask:</source>
        <translation>子网掩码:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Board Information</source>
        <translation>单板信息</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Branch Version</source>
        <translation>分支版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>SNTP setting</source>
        <translation>SNTP设置</translation>
    </message>
    <message>
        <source>   IP</source>
        <translation>   IP</translation>
    </message>
    <message>
        <source>   Interval</source>
        <translation>   间隔</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MB Backup IP config</source>
        <translation>母板备份IP配置</translation>
    </message>
    <message>
        <source>   Netmask</source>
        <translation>   子网掩码</translation>
    </message>
    <message>
        <source>Forced Setting</source>
        <translation>强制设置</translation>
    </message>
    <message>
        <source>Warning: Reset this mother board, the connection with MC will be lost. On reseting, all daugter board on it will be reset at the same time. Do you continue?</source>
        <translation>警告：复位此母板将断开与MC的连接，复位时其上所有子板将同时复位。是否继续？</translation>
    </message>
    <message>
        <source>Error: Reset mother board[%1.%2] failure [%3]!</source>
        <translation>错误：复位母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error: failed to setting sntp parameters [%1]!</source>
        <translation>错误：设置SNTP参数失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: success to setting sntp parameters</source>
        <translation>提示：设置SNTP参数成功</translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation>错误：无效的子网掩码！</translation>
    </message>
    <message>
        <source>Error: set backup ip failure, ip address has exist !</source>
        <translation>错误：设置备份IP失败，该IP地址已存在！</translation>
    </message>
    <message>
        <source>Info: success to setting backup ip parameters</source>
        <translation>提示：设置备份IP参数成功</translation>
    </message>
</context>
<context>
    <name>MotherMbUserTab</name>
    <message>
        <source>User Number</source>
        <translation>用户数</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Info: delete MB user(%1)success !</source>
        <translation>提示：删除母板用户(%1)成功！</translation>
    </message>
    <message>
        <source>Info: modify MB user(%1)success !</source>
        <translation>提示：修改母板用户(%1)成功！</translation>
    </message>
    <message>
        <source>Info: add MB user(%1)success !</source>
        <translation>提示：添加母板用户(%1)成功！</translation>
    </message>
    <message>
        <source>Error: the priority typed is not a whole number from 0 to %1; nothing is saved.</source>
        <translation>错误：输入的优先级不是 0 到 %1 之间的整数；未保存任何内容。</translation>
    </message>
    <message>
        <source>modify MB user(%1)</source>
        <translation>修改母板用户(%1)</translation>
    </message>
    <message>
        <source>its password could not be checked: %1</source>
        <translation>无法核对其密码：%1</translation>
    </message>
    <message>
        <source>add MB user(%1)</source>
        <translation>添加母板用户(%1)</translation>
    </message>
    <message>
        <source>Error: some MB user changes were not saved!</source>
        <translation>错误：部分母板用户修改未保存！</translation>
    </message>
    <message>
        <source>delete MB user(%1)</source>
        <translation>删除母板用户(%1)</translation>
    </message>
    <message>
        <source>Error: some MB users were not deleted!</source>
        <translation>错误：部分母板用户未删除！</translation>
    </message>
</context>
<context>
    <name>Ruv1000MotherBrdCfgDlg</name>
    <message>
        <source>Ruv300 Mother Board Property</source>
        <translation>RUV300母板属性</translation>
    </message>
    <message>
        <source>Ruv1000 Mother Board Property</source>
        <translation>RUV1000母板属性</translation>
    </message>
</context>
<context>
    <name>Ruv4000MotherBrdCfgDlg</name>
    <message>
        <source>Ruv4000 Mother Board Property</source>
        <translation>RUV4000母板属性</translation>
    </message>
</context>
<context>
    <name>Ruv6000MotherBrdCfgDlg</name>
    <message>
        <source>Ruv6000 Mother Board Property</source>
        <translation>RUV6000母板属性</translation>
    </message>
</context>
<context>
    <name>RuvMotherBrdCfgDlg</name>
    <message>
        <source>Status&gt; Unknown</source>
        <translation>状态&gt; 未知</translation>
    </message>
    <message>
        <source>RUV Node No</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP Route Info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>MB User</source>
        <translation>母板用户</translation>
    </message>
    <message>
        <source>RCSPT</source>
        <translation>参考时钟源优先级</translation>
    </message>
    <message>
        <source>MB Statistics Info</source>
        <translation>母板统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>FXO Statistics Info</source>
        <translation>FXO统计信息</translation>
    </message>
    <message>
        <source>FXS Statistics Info</source>
        <translation>FXS统计信息</translation>
    </message>
</context>
<context>
    <name>RuvMotherBrdRCSPTTableWidget</name>
    <message>
        <source>BITS Ref Clock</source>
        <translation>BITS参考时钟</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Recovered Clock</source>
        <translation>光纤中继接口恢复时钟</translation>
    </message>
    <message>
        <source>Trunk Interface Board[%1] Span[%2]</source>
        <translation>中继接口板[%1] 中继[%2]</translation>
    </message>
    <message>
        <source>&amp;Set Current Reference Clock Source</source>
        <translation>设为当前参考时钟源(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Error: set selected reference clock sources failure [%1]!</source>
        <translation>错误：设置所选参考时钟源失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: set selected reference clock sources success !</source>
        <translation>提示：设置所选参考时钟源成功！</translation>
    </message>
    <message>
        <source>Error: delete selected reference clock sources failure [%1]!</source>
        <translation>错误：删除所选参考时钟源失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: delete selected reference clock sources success !</source>
        <translation>提示：删除所选参考时钟源成功！</translation>
    </message>
    <message>
        <source>Error: set current reference clock source failure [%1]!</source>
        <translation>错误：设置当前参考时钟源失败 [%1]！</translation>
    </message>
    <message>
        <source>Warning: delete these reference clock sources from node[%1]&apos;s list?
%2</source>
        <translation>警告：确认从节点[%1]的列表中删除以下参考时钟源吗？
%2</translation>
    </message>
    <message>
        <source>Warning: delete all %1 reference clock sources from node[%2]&apos;s list? The list is left empty.</source>
        <translation>警告：确认删除节点[%2]列表中的全部%1个参考时钟源吗？删除后列表为空。</translation>
    </message>
</context>
<context>
    <name>RuvMotherBrdRCSPTTreeWidget</name>
    <message>
        <source>BITS Ref Clock</source>
        <translation>BITS参考时钟</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Recovered Clock</source>
        <translation>光纤中继接口恢复时钟</translation>
    </message>
    <message>
        <source>Trunk Interface Board[%1]</source>
        <translation>中继接口板[%1]</translation>
    </message>
    <message>
        <source>Span[%1]</source>
        <translation>中继[%1]</translation>
    </message>
</context>
<context>
    <name>RuvResetComponentDialog</name>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部复位</translation>
    </message>
    <message>
        <source>Reset Components...</source>
        <translation>复位部件...</translation>
    </message>
</context>
<context>
    <name>RuvResetComponentTreeView</name>
    <message>
        <source>Mother Borad</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>交换矩阵</translation>
    </message>
    <message>
        <source>16 x 16 Matrix</source>
        <translation>16 x 16交换矩阵</translation>
    </message>
    <message>
        <source>Timing System</source>
        <translation>时钟系统</translation>
    </message>
    <message>
        <source>Stratum 3, Stratum 4 Enhanced and Stratum 4 Timing System</source>
        <translation>三级、增强四级和四级时钟系统</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Board</source>
        <translation>光纤中继接口板</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Board on the rear I/O Board</source>
        <translation>后背I/O板上的光纤中继接口板</translation>
    </message>
    <message>
        <source>BITS</source>
        <translation>BITS</translation>
    </message>
    <message>
        <source>BITS(Building Integrated Timing Supply)</source>
        <translation>BITS(大楼综合定时供给)</translation>
    </message>
    <message>
        <source>Signaling Borad%1</source>
        <translation>信令板%1</translation>
    </message>
    <message>
        <source>Signaling Borad On  the rear Board SLOT%1</source>
        <translation>后背板槽位%1上的信令板</translation>
    </message>
    <message>
        <source>Mother Borad Ethernet Switch%1</source>
        <translation>母板以太网交换机%1</translation>
    </message>
    <message>
        <source>Mother Borad 10/100Mb Ethernet Switch%1</source>
        <translation>母板10/100Mb以太网交换机%1</translation>
    </message>
    <message>
        <source>Expansion Borad Ethernet Switch%1</source>
        <translation>扩展板以太网交换机%1</translation>
    </message>
    <message>
        <source>Expansion Borad 10/100Mb Ethernet Switch%1</source>
        <translation>扩展板10/100Mb以太网交换机%1</translation>
    </message>
    <message>
        <source>MB DSP/XOIP Daughter Board%1</source>
        <translation>母板DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>DSP/XOIP Daughter Board On the Mother Board%1</source>
        <translation>母板上的DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>EB DSP/XOIP Daughter Board%1</source>
        <translation>扩展板DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>DSP/XOIP Daughter Board On the Expansion Board%1</source>
        <translation>扩展板上的DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>SPAN[%1.%2]</source>
        <translation>中继[%1.%2]</translation>
    </message>
    <message>
        <source>E1/T1/J1 SPANs[%1.%2]</source>
        <translation>E1/T1/J1中继[%1.%2]</translation>
    </message>
    <message>
        <source>Analog Borad</source>
        <translation>模拟板</translation>
    </message>
    <message>
        <source>signal process module</source>
        <translation>信号处理模块</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>全部复位(&amp;A)</translation>
    </message>
    <message>
        <source>Warning: Reset the component %1, all operation with it will be reset. Do you continue ?</source>
        <translation>警告：复位部件%1，与其相关的所有操作都将被复位。是否继续？</translation>
    </message>
    <message>
        <source>Warning: Reset these %1 components, all operation with them will be reset. Do you continue ?</source>
        <translation>警告：复位这%1个部件，与其相关的所有操作都将被复位。是否继续？</translation>
    </message>
    <message>
        <source>Error: Reset failure [%1]!</source>
        <translation>错误：复位失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: Reset success !</source>
        <translation>提示：复位成功！</translation>
    </message>
    <message>
        <source>Warning: Reset this RUV Node, all connections with MC and PRD will be lost and all commans to this RUV Node will fail. The mother board, expand board and all Daughter boards will be reset! Do you continue ?</source>
        <translation>警告：复位此RUV节点，与MC和PRD的所有连接都将断开，发往此RUV节点的所有命令都将失败。母板、扩展板及所有子板都将复位！是否继续？</translation>
    </message>
    <message>
        <source>Nothing to reset: no component is selected.</source>
        <translation>没有要复位的部件：未选择任何部件。</translation>
    </message>
    <message>
        <source>Reset: %1</source>
        <translation>已复位：%1</translation>
    </message>
    <message>
        <source>RUV Node[%1] with all its boards</source>
        <translation>RUV节点[%1]及其所有板</translation>
    </message>
</context>
</TS>
