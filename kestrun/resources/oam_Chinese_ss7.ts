<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RuvHDLC_StateDlg</name>
    <message>
        <source>Rx buffer</source>
        <translation>接收缓冲区</translation>
    </message>
    <message>
        <source>Rx message</source>
        <translation>接收消息</translation>
    </message>
    <message>
        <source>Tx buffer</source>
        <translation>发送缓冲区</translation>
    </message>
    <message>
        <source>Tx message</source>
        <translation>发送消息</translation>
    </message>
    <message>
        <source>Rx over run</source>
        <translation>接收溢出</translation>
    </message>
    <message>
        <source>Rx under run</source>
        <translation>接收欠载</translation>
    </message>
    <message>
        <source>Interval rx over run</source>
        <translation>内部接收溢出</translation>
    </message>
    <message>
        <source>Interval tx under run</source>
        <translation>内部发送欠载</translation>
    </message>
    <message>
        <source>Rx CRC error</source>
        <translation>接收CRC错误</translation>
    </message>
    <message>
        <source>Rx non-octet-aligned frame</source>
        <translation>接收非八位组对齐帧</translation>
    </message>
    <message>
        <source>Rx abort sequence</source>
        <translation>接收中止序列</translation>
    </message>
    <message>
        <source>Rx longer frame</source>
        <translation>接收超长帧</translation>
    </message>
    <message>
        <source>Rx shorter frame</source>
        <translation>接收超短帧</translation>
    </message>
    <message>
        <source>SUERM Octet increment</source>
        <translation>SUERM八位组计数增加</translation>
    </message>
    <message>
        <source>SUERM Octet decrement</source>
        <translation>SUERM八位组计数减少</translation>
    </message>
    <message>
        <source>Filtered message</source>
        <translation>过滤消息</translation>
    </message>
    <message>
        <source>SUERM error</source>
        <translation>SUERM错误</translation>
    </message>
    <message>
        <source>HDLC State</source>
        <translation>HDLC状态</translation>
    </message>
</context>
<context>
    <name>RuvSS7BatchConfigCicGrp</name>
    <message>
        <source>Load Config...</source>
        <translation>加载配置...</translation>
    </message>
    <message>
        <source>Save Config...</source>
        <translation>保存配置...</translation>
    </message>
    <message>
        <source>Batch Config</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Detail&gt;&gt;&gt;</source>
        <translation>详细&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Reset circuit group success!</source>
        <translation>复原CIC群成功！</translation>
    </message>
    <message>
        <source>Reset circuit group failure.Reason:</source>
        <translation>复原CIC群失败。原因：</translation>
    </message>
    <message>
        <source>Block circuit group success!</source>
        <translation>闭塞CIC群成功！</translation>
    </message>
    <message>
        <source>Block circuit group failure.Reason:</source>
        <translation>闭塞CIC群失败。原因：</translation>
    </message>
    <message>
        <source>Unblock circuit group success!</source>
        <translation>解除闭塞CIC群成功！</translation>
    </message>
    <message>
        <source>Unblock circuit group failure.Reason:</source>
        <translation>解除闭塞CIC群失败。原因：</translation>
    </message>
    <message>
        <source>Batch Config CiC Groups</source>
        <translation>批量操作CIC群</translation>
    </message>
    <message>
        <source>Warning: the batch text is not saved or its results are shown. Close the window and discard them?</source>
        <translation>警告：批量操作文本尚未保存或显示着执行结果。关闭窗口并丢弃它们吗？</translation>
    </message>
    <message>
        <source>BatchCic.ini</source>
        <translation>BatchCic.ini</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>*.ini;;*</source>
        <translation>*.ini;;*</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB.</source>
        <translation>%1 大于1 MiB。</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text.</source>
        <translation>%1 不是UTF-8文本。</translation>
    </message>
    <message>
        <source>Open file Error...</source>
        <translation>打开文件错误...</translation>
    </message>
    <message>
        <source>Save file Error...</source>
        <translation>保存文件错误...</translation>
    </message>
    <message>
        <source>Error.Reason:Not Setup</source>
        <translation>错误。原因：未配置</translation>
    </message>
    <message>
        <source>No specified command type.</source>
        <translation>未指定命令类型。</translation>
    </message>
    <message>
        <source>Error: line %1 breaks the batch format (every field a number of 0 to 255); nothing was run for it.</source>
        <translation>错误：第%1行不符合批处理格式(每个字段须为0到255的数字); 该行未执行任何操作。</translation>
    </message>
    <message>
        <source>---- Run %1 at %2 ----</source>
        <translation>---- 第%1次执行 %2 ----</translation>
    </message>
    <message>
        <source>Not tried: the MC did not answer.</source>
        <translation>未执行：MC无应答。</translation>
    </message>
    <message>
        <source>SS7[%1:%2]-Trunk[%3:%4:%5][%6 - %7] </source>
        <translation>SS7[%1:%2]-中继[%3:%4:%5][%6 - %7] </translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackAboutAlarmTabPage</name>
    <message>
        <source>MTP2</source>
        <translation>MTP2</translation>
    </message>
    <message>
        <source>MTP3</source>
        <translation>MTP3</translation>
    </message>
    <message>
        <source>ISUP</source>
        <translation>ISUP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackAddWidget</name>
    <message>
        <source>Add Stack</source>
        <translation>增加协议栈</translation>
    </message>
    <message>
        <source>Error: set stack[%1] failure [%2]!</source>
        <translation>错误：设置协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: active stack[%1] failure [%2]!</source>
        <translation>错误：激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: set and active stack[%1] successful !</source>
        <translation>信息：设置并激活协议栈[%1]成功！</translation>
    </message>
    <message>
        <source>Info: set stack[%1] successful !</source>
        <translation>信息：设置协议栈[%1]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget</name>
    <message>
        <source>CID</source>
        <translation>CID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>            DPC</source>
        <translation>            DPC</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>UP</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>@SS7</source>
        <translation>@SS7</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>DPC</translation>
    </message>
    <message>
        <source> UP</source>
        <translation> UP</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>ISUP user</source>
        <translation>ISUP用户</translation>
    </message>
    <message>
        <source>TUP user</source>
        <translation>TUP用户</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>入局</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>出局</translation>
    </message>
    <message>
        <source>Bothway circuit</source>
        <translation>双向电路</translation>
    </message>
    <message>
        <source>CIC Controlled</source>
        <translation>CIC受控</translation>
    </message>
    <message>
        <source>CIC Controlling</source>
        <translation>CIC主控</translation>
    </message>
    <message>
        <source>CIC Control Req Unavailable</source>
        <translation>CIC导通检验请求不可用</translation>
    </message>
    <message>
        <source>CIC Control Req Available</source>
        <translation>CIC导通检验请求可用</translation>
    </message>
    <message>
        <source>Error: no free CIC group id from %1 up for every selected row !</source>
        <translation>错误：从%1起没有足够的空闲CIC群号分配给所有选中的行 !</translation>
    </message>
    <message>
        <source>CIC Group of the Selected Spans</source>
        <translation>所选中继的CIC群</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackBatchCICGroupConfigWidget</name>
    <message>
        <source>CID: CIC Group ID</source>
        <translation>CID: CIC群号</translation>
    </message>
    <message>
        <source>SID: Stack ID</source>
        <translation>SID: 栈号</translation>
    </message>
    <message>
        <source>N:   RUV Node#</source>
        <translation>N:   RUV节点号</translation>
    </message>
    <message>
        <source>B:   TrunkBoard#</source>
        <translation>B:   中继板号</translation>
    </message>
    <message>
        <source>S:   Span#</source>
        <translation>S:   中继号</translation>
    </message>
    <message>
        <source>BC:  Base CIC</source>
        <translation>BC:  起始CIC</translation>
    </message>
    <message>
        <source>DPC: DPC</source>
        <translation>DPC: 目的信令点</translation>
    </message>
    <message>
        <source>UP:  User Part Type</source>
        <translation>UP:  用户部分类型</translation>
    </message>
    <message>
        <source>TC:  Circuit Control Type</source>
        <translation>TC:  电路控制类型</translation>
    </message>
    <message>
        <source>CR:  Continiuity Check</source>
        <translation>CR:  导通检验</translation>
    </message>
    <message>
        <source>Batch Circuit Group Config</source>
        <translation>批量配置CIC群</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示全部中继</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Start Timeslot:</source>
        <translation>起始时隙：</translation>
    </message>
    <message>
        <source>Timeslot Number:</source>
        <translation>时隙数：</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作 ?</translation>
    </message>
    <message>
        <source>Info: successful !</source>
        <translation>信息：成功 !</translation>
    </message>
    <message>
        <source>Error: Start Timeslot %1 + Timeslot Number %2 &gt; %3: nothing was saved!</source>
        <translation>错误：起始时隙 %1 + 时隙数 %2 &gt; %3: 未保存任何内容!</translation>
    </message>
    <message>
        <source>Default: 1 and 31</source>
        <translation>默认为1和31</translation>
    </message>
    <message>
        <source>Some sites need 0 and 32</source>
        <translation>个别局点需设为0和32</translation>
    </message>
    <message>
        <source>Error: a cell typed holds no whole number of its field: nothing was saved!</source>
        <translation>错误：输入的单元格不是其字段范围内的整数：未保存任何内容！</translation>
    </message>
    <message>
        <source>delete CIC group [%1.%2]</source>
        <translation>删除CIC群 [%1.%2]</translation>
    </message>
    <message>
        <source>it belongs to another stack or SS7 board</source>
        <translation>它属于另一个栈或SS7板</translation>
    </message>
    <message>
        <source>set CIC group [%1.%2]</source>
        <translation>设置CIC群 [%1.%2]</translation>
    </message>
    <message>
        <source>it names another stack</source>
        <translation>它指定了另一个栈</translation>
    </message>
    <message>
        <source>another row holds its id</source>
        <translation>另一行已使用该组号</translation>
    </message>
    <message>
        <source>the stack&apos;s CIC groups could not be read [%1]</source>
        <translation>无法读取该栈的CIC群 [%1]</translation>
    </message>
    <message>
        <source>the stack already has a CIC group with this id</source>
        <translation>该栈已有此ID的CIC群</translation>
    </message>
    <message>
        <source>its DPC is no point code of the stack</source>
        <translation>其DPC不是该栈的信令点编码</translation>
    </message>
    <message>
        <source>Error: some CIC group changes were not saved!</source>
        <translation>错误：部分CIC群修改未保存!</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupAddWidget</name>
    <message>
        <source>Add CIC Group</source>
        <translation>添加CIC群</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Common Language Location Identifier</source>
        <translation>通用语言位置标识</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage</name>
    <message>
        <source>Show All Span</source>
        <translation>显示全部中继</translation>
    </message>
    <message>
        <source>Info: set CIC group[%1.%2] successful !</source>
        <translation>信息：设置CIC群[%1.%2]成功 !</translation>
    </message>
    <message>
        <source>Error: active CIC group[%1.%2] failure [%3]!</source>
        <translation>错误：激活CIC群[%1.%2]失败 [%3]!</translation>
    </message>
    <message>
        <source>Info: set and active CIC group[%1.%2] successful !</source>
        <translation>信息：设置并激活CIC群[%1.%2]成功 !</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Common Language Location Identifier</source>
        <translation>通用语言位置标识</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Info: set CIC group[%1.%2] successful !</source>
        <translation>信息：设置CIC群[%1.%2]成功 !</translation>
    </message>
    <message>
        <source>Warning: confirm to set CIC group[%1.%2] ?</source>
        <translation>警告：确认设置CIC群[%1.%2] ?</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage</name>
    <message>
        <source>Time Slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>全部监视</translation>
    </message>
    <message>
        <source>※</source>
        <translation>※</translation>
    </message>
    <message>
        <source>RHB</source>
        <translation>RHB</translation>
    </message>
    <message>
        <source>LHB</source>
        <translation>LHB</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>RMB</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>LMB</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>TRAN</source>
        <translation>TRAN</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>LU</translation>
    </message>
    <message>
        <source>Status&gt;Description</source>
        <translation>状态&gt;描述</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Block</source>
        <translation>电路远端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Unblock</source>
        <translation>电路远端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Block</source>
        <translation>电路本端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Unblock</source>
        <translation>电路本端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Block</source>
        <translation>电路远端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Unblock</source>
        <translation>电路远端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Block</source>
        <translation>电路本端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Unblock</source>
        <translation>电路本端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Transient Exist</source>
        <translation>电路存在暂态</translation>
    </message>
    <message>
        <source>Circuit Transient Not Exist</source>
        <translation>电路不存在暂态</translation>
    </message>
    <message>
        <source>Circuit Locally Unequipped Not Configed</source>
        <translation>电路本端未装备(未配置)</translation>
    </message>
    <message>
        <source>Circuit Locally Unequipped Configed</source>
        <translation>电路本端已配置</translation>
    </message>
    <message>
        <source>Call processing Idle</source>
        <translation>呼叫处理空闲</translation>
    </message>
    <message>
        <source>Call processing Incoming Busy</source>
        <translation>呼叫处理入局忙</translation>
    </message>
    <message>
        <source>Call processing Outgoing Busy</source>
        <translation>呼叫处理出局忙</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCfgTabPage</name>
    <message>
        <source>SS7_MTP2_VARI_NO</source>
        <translation>SS7_MTP2_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU88</source>
        <translation>SS7_MTP2_VARI_ITU88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI88</source>
        <translation>SS7_MTP2_VARI_ANSI88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI92</source>
        <translation>SS7_MTP2_VARI_ANSI92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU92</source>
        <translation>SS7_MTP2_VARI_ITU92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_TTC</source>
        <translation>SS7_MTP2_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_NTT</source>
        <translation>SS7_MTP2_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NO</source>
        <translation>SS7_MTP3_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS</source>
        <translation>SS7_MTP3_VARI_ANS</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ITU</source>
        <translation>SS7_MTP3_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_CHINA</source>
        <translation>SS7_MTP3_VARI_CHINA</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_BICI</source>
        <translation>SS7_MTP3_VARI_BICI</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS96</source>
        <translation>SS7_MTP3_VARI_ANS96</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_TTC</source>
        <translation>SS7_MTP3_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NTT</source>
        <translation>SS7_MTP3_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_NO</source>
        <translation>SS7_MTP3P_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ITU</source>
        <translation>SS7_MTP3P_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ANS88</source>
        <translation>SS7_MTP3P_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_SCCP</source>
        <translation>SS7_MTP3P_VARI_SCCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TUP</source>
        <translation>SS7_MTP3P_VARI_TUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ISUP</source>
        <translation>SS7_MTP3P_VARI_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUP</source>
        <translation>SS7_MTP3P_VARI_DUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUPF</source>
        <translation>SS7_MTP3P_VARI_DUPF</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_MTUP</source>
        <translation>SS7_MTP3P_VARI_MTUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_B_ISUP</source>
        <translation>SS7_MTP3P_VARI_B_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_S_ISUP</source>
        <translation>SS7_MTP3P_VARI_S_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_AAL2</source>
        <translation>SS7_MTP3P_VARI_AAL2</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_BICC</source>
        <translation>SS7_MTP3P_VARI_BICC</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_GCP</source>
        <translation>SS7_MTP3P_VARI_GCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TTC</source>
        <translation>SS7_MTP3P_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NO</source>
        <translation>SS7_ISUP_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU</source>
        <translation>SS7_ISUP_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS88</source>
        <translation>SS7_ISUP_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS92</source>
        <translation>SS7_ISUP_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_SINGTEL</source>
        <translation>SS7_ISUP_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_Q767</source>
        <translation>SS7_ISUP_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSI</source>
        <translation>SS7_ISUP_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_FTZ</source>
        <translation>SS7_ISUP_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_RUSSIA</source>
        <translation>SS7_ISUP_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_BELL</source>
        <translation>SS7_ISUP_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NTT</source>
        <translation>SS7_ISUP_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS95</source>
        <translation>SS7_ISUP_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU97</source>
        <translation>SS7_ISUP_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSIV3</source>
        <translation>SS7_ISUP_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_TTC</source>
        <translation>SS7_ISUP_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NO</source>
        <translation>SS7_ISUP_CC_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU</source>
        <translation>SS7_ISUP_CC_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS88</source>
        <translation>SS7_ISUP_CC_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS92</source>
        <translation>SS7_ISUP_CC_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_SINGTEL</source>
        <translation>SS7_ISUP_CC_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_Q767</source>
        <translation>SS7_ISUP_CC_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSI</source>
        <translation>SS7_ISUP_CC_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_FTZ</source>
        <translation>SS7_ISUP_CC_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_RUSSIA</source>
        <translation>SS7_ISUP_CC_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_BELL</source>
        <translation>SS7_ISUP_CC_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NTT</source>
        <translation>SS7_ISUP_CC_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS95</source>
        <translation>SS7_ISUP_CC_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU97</source>
        <translation>SS7_ISUP_CC_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSIV3</source>
        <translation>SS7_ISUP_CC_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_TTC</source>
        <translation>SS7_ISUP_CC_VARI_TTC</translation>
    </message>
    <message>
        <source>Stack ID=%1 %2 (OPC= %3-%4-%5)</source>
        <translation>协议栈ID=%1 %2 (OPC= %3-%4-%5)</translation>
    </message>
    <message>
        <source>Link Set ID=%1 %2 (APC=%3-%4-%5)</source>
        <translation>链路集ID=%1 %2 (APC=%3-%4-%5)</translation>
    </message>
    <message>
        <source>Link ID=%1 %2 HostLink(LinkSLC=%3 nodeNo=%4 brdNo=%5 linkId = %6)LUC=%7</source>
        <translation>链路ID=%1 %2 主机链路(信令链路码=%3 节点号=%4 板号=%5 链路ID = %6)LUC=%7</translation>
    </message>
    <message>
        <source>Link ID=%1 %2 (LinkSLC=%3 Channel=%4-%5-%6-%7)LUC=%8</source>
        <translation>链路ID=%1 %2 (信令链路码=%3 时隙=%4-%5-%6-%7)LUC=%8</translation>
    </message>
    <message>
        <source>Signaling Route Set ID=%1 %2 (DPC=%3-%4-%5)</source>
        <translation>信令路由集ID=%1 %2 (DPC=%3-%4-%5)</translation>
    </message>
    <message>
        <source>Signaling Route ID=%1 %2 (LinkSetID=%3)</source>
        <translation>信令路由ID=%1 %2 (链路集ID=%3)</translation>
    </message>
    <message>
        <source>CIC Group Set[%1] TrunkBoard=%2-%3</source>
        <translation>CIC群集[%1] 中继板=%2-%3</translation>
    </message>
    <message>
        <source>CIC Group ID=%1 %2 (DPC=%3-%4-%5 BaseCIC=%6 Span=%7-%8-%9)</source>
        <translation>CIC群ID=%1 %2 (DPC=%3-%4-%5 起始CIC=%6 中继=%7-%8-%9)</translation>
    </message>
    <message>
        <source>Link set unavailable</source>
        <translation>链路集不可用</translation>
    </message>
    <message>
        <source>Link set available</source>
        <translation>链路集可用</translation>
    </message>
    <message>
        <source>Transfer prohibit</source>
        <translation>禁止传递</translation>
    </message>
    <message>
        <source>Transfer restricted</source>
        <translation>限制传递</translation>
    </message>
    <message>
        <source>Destination Unaccessible</source>
        <translation>目的地不可达</translation>
    </message>
    <message>
        <source>Destination Accessible</source>
        <translation>目的地可达</translation>
    </message>
    <message>
        <source>Route Unavailable</source>
        <translation>路由不可用</translation>
    </message>
    <message>
        <source>Route Available</source>
        <translation>路由可用</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Config Error [Deactive]</source>
        <translation>配置错误 [去激活]</translation>
    </message>
    <message>
        <source>Config Error [Activation failure]</source>
        <translation>配置错误 [激活失败]</translation>
    </message>
    <message>
        <source>Config Error [Active]</source>
        <translation>配置错误 [激活]</translation>
    </message>
    <message>
        <source>Config Error [Unknown]</source>
        <translation>配置错误 [未知]</translation>
    </message>
    <message>
        <source>Device Busy [Deactive]</source>
        <translation>设备忙 [去激活]</translation>
    </message>
    <message>
        <source>Device Busy [Activation failure]</source>
        <translation>设备忙 [激活失败]</translation>
    </message>
    <message>
        <source>Device Busy [Active]</source>
        <translation>设备忙 [激活]</translation>
    </message>
    <message>
        <source>Device Busy [Unknown]</source>
        <translation>设备忙 [未知]</translation>
    </message>
    <message>
        <source>Error: SS7 board[%1:%2]: not every entity could be read [%3]; those not read show no values and are not written!</source>
        <translation>错误：SS7板[%1:%2]：部分实体未能读到[%3]；未读到的实体不显示数值，也不会写入！</translation>
    </message>
    <message>
        <source>Stack ID=%1 (not read)</source>
        <translation>协议栈ID=%1 (未读到)</translation>
    </message>
    <message>
        <source>Link Set ID=%1 (not read)</source>
        <translation>链路集ID=%1 (未读到)</translation>
    </message>
    <message>
        <source>Link ID=%1 (not read)</source>
        <translation>链路ID=%1 (未读到)</translation>
    </message>
    <message>
        <source>Signaling Route Set ID=%1 (not read)</source>
        <translation>信令路由集ID=%1 (未读到)</translation>
    </message>
    <message>
        <source>Signaling Route ID=%1 (not read)</source>
        <translation>信令路由ID=%1 (未读到)</translation>
    </message>
    <message>
        <source>CIC Group ID=%1 (not read)</source>
        <translation>CIC群ID=%1 (未读到)</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkAddWidget</name>
    <message>
        <source>Add Link</source>
        <translation>增加链路</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示所有中继</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error: add link[%1.%2.%3] failure [%4]!</source>
        <translation>错误：增加链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: add link[%1.%2.%3] successful !</source>
        <translation>提示：增加链路[%1.%2.%3]成功！</translation>
    </message>
    <message>
        <source>Error: active LinkSet[%1.%2.%3] failure [%4]!</source>
        <translation>错误：激活链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: set and active LinkSet[%1.%2.%3] successful !</source>
        <translation>提示：设置并激活链路[%1.%2.%3]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkModifyWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Error: set link[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: set link[%1.%2.%3] successful !</source>
        <translation>提示：设置链路[%1.%2.%3]成功！</translation>
    </message>
    <message>
        <source>Warning: confirm to set link[%1.%2.%3] ?</source>
        <translation>警告：确认设置链路[%1.%2.%3]？</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage</name>
    <message>
        <source>Link Available</source>
        <translation>链路可用</translation>
    </message>
    <message>
        <source>Link Unavailable</source>
        <translation>链路不可用</translation>
    </message>
    <message>
        <source>Link Failed</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Link Connected</source>
        <translation>链路已连接</translation>
    </message>
    <message>
        <source>Link Local Busy</source>
        <translation>链路本端忙</translation>
    </message>
    <message>
        <source>Link Local Idle</source>
        <translation>链路本端空闲</translation>
    </message>
    <message>
        <source>Link Remote Busy</source>
        <translation>链路远端忙</translation>
    </message>
    <message>
        <source>Link Remote Idle</source>
        <translation>链路远端空闲</translation>
    </message>
    <message>
        <source>Link Local Blocked</source>
        <translation>链路本端闭塞</translation>
    </message>
    <message>
        <source>Link Local Unblocked</source>
        <translation>链路本端解除闭塞</translation>
    </message>
    <message>
        <source>Link Remote Blocked</source>
        <translation>链路远端闭塞</translation>
    </message>
    <message>
        <source>Link Remote Unblocked</source>
        <translation>链路远端解除闭塞</translation>
    </message>
    <message>
        <source>Link Local Inhibited</source>
        <translation>链路本端禁止</translation>
    </message>
    <message>
        <source>Link Local Uninhibited</source>
        <translation>链路本端解除禁止</translation>
    </message>
    <message>
        <source>Link Remote Inhibited</source>
        <translation>链路远端禁止</translation>
    </message>
    <message>
        <source>Link Remote Uninhibited</source>
        <translation>链路远端解除禁止</translation>
    </message>
    <message>
        <source>Link up counter(LUC)</source>
        <translation>链路建立计数(LUC)</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Status&gt;Description</source>
        <translation>状态&gt;描述</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkSetAddWidget</name>
    <message>
        <source>Add Link Set</source>
        <translation>增加链路集</translation>
    </message>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>APC</source>
        <translation>APC</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Error: add link set[%1.%2] failure [%3]!</source>
        <translation>错误：增加链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: active LinkSet[%1.%2] failure [%3]!</source>
        <translation>错误：激活链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: set and active LinkSet[%1.%2] successful !</source>
        <translation>信息：设置并激活链路集[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Info: add link set[%1.%2] successful !</source>
        <translation>信息：增加链路集[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkSetModifyWidget</name>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>APC</source>
        <translation>APC</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Error: set link set[%1.%2] failure [%3]!</source>
        <translation>错误：设置链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: set link set[%1.%2] successful !</source>
        <translation>信息：设置链路集[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Warning: confirm to set link set[%1.%2] ?</source>
        <translation>警告：确认设置链路集[%1.%2]吗？</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackModifyWidget</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Error: set stack[%1] failure for device may be activated !</source>
        <translation>错误：设置协议栈[%1]失败，该协议栈可能已激活！</translation>
    </message>
    <message>
        <source>Error: set stack[%1] failure [%2]!</source>
        <translation>错误：设置协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: set stack[%1] successful !</source>
        <translation>信息：设置协议栈[%1]成功！</translation>
    </message>
    <message>
        <source>Warning: confirm to set stack[%1] ?</source>
        <translation>警告：确认设置协议栈[%1]吗？</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteAddWidget</name>
    <message>
        <source>Add Signal Route</source>
        <translation>增加信令路由</translation>
    </message>
    <message>
        <source>Route ID</source>
        <translation>路由号</translation>
    </message>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>Routeset Priority</source>
        <translation>路由优先级</translation>
    </message>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>(0～23)</source>
        <translation>(0～23)</translation>
    </message>
    <message>
        <source>Error: add signal route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：增加信令路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: active signal route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：激活信令路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: add and active signal route[%1.%2.%3] successful !</source>
        <translation>信息：增加并激活信令路由[%1.%2.%3]成功！</translation>
    </message>
    <message>
        <source>Info: add signal route[%1.%2.%3] successful !</source>
        <translation>信息：增加信令路由[%1.%2.%3]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteModifyWidget</name>
    <message>
        <source>Route ID</source>
        <translation>路由号</translation>
    </message>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>Routeset Priority</source>
        <translation>路由优先级</translation>
    </message>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>(0～23)</source>
        <translation>(0～23)</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Error: set signal route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置信令路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: set signal route[%1.%2.%3] successful !</source>
        <translation>信息：设置信令路由[%1.%2.%3]成功！</translation>
    </message>
    <message>
        <source>Warning: confirm to set signal route[%1.%2.%3] ?</source>
        <translation>警告：确认设置信令路由[%1.%2.%3]吗？</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteSetAddWidget</name>
    <message>
        <source>Add Route Set</source>
        <translation>增加路由集</translation>
    </message>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Destination Status</source>
        <translation>目的地状态</translation>
    </message>
    <message>
        <source>Error: add signal route set[%1.%2] filure [%3]!</source>
        <translation>错误：增加信令路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: active signal route set[%1.%2] failure [%3]!</source>
        <translation>错误：激活信令路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: add and active signal route set[%1.%2] successful !</source>
        <translation>信息：增加并激活信令路由集[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Info: add signal route set[%1.%2] successful !</source>
        <translation>信息：增加信令路由集[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteSetModifyWidget</name>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Destination Status</source>
        <translation>目的地状态</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Error: set signal route set[%1.%2] failure [%3]!</source>
        <translation>错误：设置信令路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: set signal route set[%1.%2] successful !</source>
        <translation>信息：设置信令路由集[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Warning: confirm to set signal route set[%1.%2] ?</source>
        <translation>警告：确认设置信令路由集[%1.%2]吗？</translation>
    </message>
</context>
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
    <message>
        <source>Unblock Circuit Group</source>
        <translation>CIC群解除闭塞</translation>
    </message>
    <message>
        <source>Info: unblock circuit group success !</source>
        <translation>信息：CIC群解除闭塞成功 !</translation>
    </message>
    <message>
        <source>Error: unblock circuit group failure [%1]!</source>
        <translation>错误：CIC群解除闭塞失败 [%1]!</translation>
    </message>
    <message>
        <source>Block Circuit Group</source>
        <translation>CIC群闭塞</translation>
    </message>
    <message>
        <source>Info: block circuit group success !</source>
        <translation>信息：CIC群闭塞成功 !</translation>
    </message>
    <message>
        <source>Error: block circuit group failure [%1]!</source>
        <translation>错误：CIC群闭塞失败 [%1]!</translation>
    </message>
    <message>
        <source>Reset Circuit Group</source>
        <translation>CIC群复原</translation>
    </message>
    <message>
        <source>Info: reset circuit group success !</source>
        <translation>信息：CIC群复原成功 !</translation>
    </message>
    <message>
        <source>Error: reset circuit group failure [%1]!</source>
        <translation>错误：CIC群复原失败 [%1]!</translation>
    </message>
    <message>
        <source>Usable/Idle</source>
        <translation>可用/空闲</translation>
    </message>
    <message>
        <source>Hardware block</source>
        <translation>硬件闭塞</translation>
    </message>
    <message>
        <source>Maintenance block</source>
        <translation>维护闭塞</translation>
    </message>
    <message>
        <source>In busy</source>
        <translation>入局忙</translation>
    </message>
    <message>
        <source>Out busy</source>
        <translation>出局忙</translation>
    </message>
    <message>
        <source>Not Setup</source>
        <translation>未建立</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>全部监视</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unblocked: %1</source>
        <translation>已解除闭塞：%1</translation>
    </message>
    <message>
        <source>Blocked: %1</source>
        <translation>已闭塞：%1</translation>
    </message>
    <message>
        <source>Reset: %1</source>
        <translation>已复原：%1</translation>
    </message>
    <message>
        <source>time slots %1-%2 of span %3</source>
        <translation>中继%3的时隙%1-%2</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackTreeWidget</name>
    <message>
        <source>Ex&amp;pand ALL</source>
        <translation>全部展开(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>全部折叠(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Batch Circuit Group Config</source>
        <translation>批量配置CIC群(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Add Stack</source>
        <translation>添加协议栈(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Link Set</source>
        <translation>添加链路集(&amp;L)</translation>
    </message>
    <message>
        <source>Add Ro&amp;ute Set</source>
        <translation>添加路由集(&amp;U)</translation>
    </message>
    <message>
        <source>Add C&amp;IC Group</source>
        <translation>添加CIC群(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Active Stack</source>
        <translation>激活协议栈(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive Stack</source>
        <translation>去激活协议栈(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Stack</source>
        <translation>删除协议栈(&amp;D)</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>添加链路(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Activate Link Set</source>
        <translation>激活链路集(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Link Set</source>
        <translation>去激活链路集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Link Set</source>
        <translation>删除链路集(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Activate Link</source>
        <translation>激活链路(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Link</source>
        <translation>去激活链路(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Link</source>
        <translation>删除链路(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK HDLC State</source>
        <translation>HDLC状态(&amp;O)</translation>
    </message>
    <message>
        <source>Add Signal Rou&amp;te</source>
        <translation>添加信令路由(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Activate Signal Route Set</source>
        <translation>激活信令路由集(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Signal Route Set</source>
        <translation>去激活信令路由集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Signal Route Set</source>
        <translation>删除信令路由集(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Activate Signal Route</source>
        <translation>激活信令路由(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Signal Route</source>
        <translation>去激活信令路由(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Signal Route</source>
        <translation>删除信令路由(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Activate CIC Group</source>
        <translation>激活CIC群(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate CIC Group</source>
        <translation>去激活CIC群(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Block Circuit Group</source>
        <translation>闭塞CIC群(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Unblock Circuit Group</source>
        <translation>解除闭塞CIC群(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;set Circuit Group</source>
        <translation>复原CIC群(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete Circuit Group</source>
        <translation>删除CIC群(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Signal Channel HDLC State @SS7(%1.%2.%3)</source>
        <translation>信令信道HDLC状态 @SS7(%1.%2.%3)</translation>
    </message>
    <message>
        <source>Info: active stack[%1] success !
</source>
        <translation>提示：激活协议栈[%1]成功！
</translation>
    </message>
    <message>
        <source>Error: active stack[%1] failure [%2]!</source>
        <translation>错误：激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: deactive stack[%1] success !
</source>
        <translation>提示：去激活协议栈[%1]成功！
</translation>
    </message>
    <message>
        <source>Error: deactive stack[%1] failure [%2]!</source>
        <translation>错误：去激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: delete stack[%1] success !
</source>
        <translation>提示：删除协议栈[%1]成功！
</translation>
    </message>
    <message>
        <source>Error: delete stack[%1] failure [%2]!</source>
        <translation>错误：删除协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: activate link set [%1.%2] failure for device is  activated now !</source>
        <translation>错误：激活链路集[%1.%2]失败，设备现已激活！</translation>
    </message>
    <message>
        <source>Info: activate link set [%1.%2] successful !
</source>
        <translation>提示：激活链路集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: activate link set [%1.%2] failure [%3]!
</source>
        <translation>错误：激活链路集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: deactivate link set [%1.%2] failure for device is  deactivated now !</source>
        <translation>错误：去激活链路集[%1.%2]失败，设备现已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate link set [%1.%2] successful !
</source>
        <translation>提示：去激活链路集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate link set [%1.%2] failure [%3]!
</source>
        <translation>错误：去激活链路集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: delete link set [%1.%2] failure for device may be activated !</source>
        <translation>错误：删除链路集[%1.%2]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete link set [%1.%2] successful !
</source>
        <translation>提示：删除链路集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: delete link set [%1.%2] failure [%3]!
</source>
        <translation>错误：删除链路集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: activate link [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：激活链路[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: activate link [%1.%2.%3] successful !
</source>
        <translation>提示：激活链路[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: activate link [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：激活链路[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: deactivate link [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：去激活链路[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: deactivate link [%1.%2.%3] successful !
</source>
        <translation>提示：去激活链路[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate link [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：去激活链路[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: delete link [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：删除链路[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete link [%1.%2.%3] successful !
</source>
        <translation>提示：删除链路[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: delete link [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：删除链路[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: activate route set [%1.%2] failure for device may be activated now!</source>
        <translation>错误：激活路由集[%1.%2]失败，设备现已激活！</translation>
    </message>
    <message>
        <source>Info: activate route set [%1.%2] successful !
</source>
        <translation>提示：激活路由集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: activate route set [%1.%2] failure [%3]!
</source>
        <translation>错误：激活路由集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: deactivate route set [%1.%2] failure for device may be deactivated now!</source>
        <translation>错误：去激活路由集[%1.%2]失败，设备现已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate route set [%1.%2] successful !
</source>
        <translation>提示：去激活路由集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate route set [%1.%2] failure [%3]!
</source>
        <translation>错误：去激活路由集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: delete route set [%1.%2] failure for device may be activated !</source>
        <translation>错误：删除路由集[%1.%2]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete route set [%1.%2] successful !
</source>
        <translation>提示：删除路由集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: delete route set [%1.%2] failure [%3]!
</source>
        <translation>错误：删除路由集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: activate route [%1.%2.%3] failure for device may be activated now !</source>
        <translation>错误：激活信令路由[%1.%2.%3]失败，设备现已激活！</translation>
    </message>
    <message>
        <source>Info: activate route [%1.%2.%3] successful !
</source>
        <translation>提示：激活信令路由[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: activate route [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：激活信令路由[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: deactivate route [%1.%2.%3] failure for device may be deactivated now !</source>
        <translation>错误：去激活信令路由[%1.%2.%3]失败，设备现已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate route [%1.%2.%3] successful !
</source>
        <translation>提示：去激活信令路由[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate route [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：去激活信令路由[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: delete route [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：删除信令路由[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete route [%1.%2.%3] successful !
</source>
        <translation>提示：删除信令路由[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: delete route [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：删除信令路由[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: activate cic group [%1.%2] failure for device may be deactivated !</source>
        <translation>错误：激活CIC群[%1.%2]失败，设备可能已去激活！</translation>
    </message>
    <message>
        <source>Info: activate cic group [%1.%2] successful !
</source>
        <translation>提示：激活CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: activate cic group [%1.%2] failure [%3]!
</source>
        <translation>错误：激活CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: deactivate cic group [%1.%2] failure for device may be deactivated !</source>
        <translation>错误：去激活CIC群[%1.%2]失败，设备可能已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate cic group [%1.%2] successful !
</source>
        <translation>提示：去激活CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate cic group [%1.%2] failure [%3]!
</source>
        <translation>错误：去激活CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: delete cic group [%1.%2] failure for device may be activated !</source>
        <translation>错误：删除CIC群[%1.%2]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete cic group [%1.%2] successful !
</source>
        <translation>提示：删除CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: delete cic group [%1.%2] failure [%3]!
</source>
        <translation>错误：删除CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Info: block cic group successful !
</source>
        <translation>提示：闭塞CIC群成功！
</translation>
    </message>
    <message>
        <source>Error: block cic group failure [%1]!
</source>
        <translation>错误：闭塞CIC群失败 [%1]！
</translation>
    </message>
    <message>
        <source>Info: block cic group [%1.%2] successful !
</source>
        <translation>提示：闭塞CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: block cic group[%1.%2] failure [%3]!
</source>
        <translation>错误：闭塞CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Info: unblock cic group successful !
</source>
        <translation>提示：解除闭塞CIC群成功！
</translation>
    </message>
    <message>
        <source>Error: unblock cic group failure [%1]!
</source>
        <translation>错误：解除闭塞CIC群失败 [%1]！
</translation>
    </message>
    <message>
        <source>Info: unblock cic group [%1.%2] successful !
</source>
        <translation>提示：解除闭塞CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: unblock cic group[%1.%2] failure [%3]!
</source>
        <translation>错误：解除闭塞CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Info: reset cic group successful !
</source>
        <translation>提示：复原CIC群成功！
</translation>
    </message>
    <message>
        <source>Error: reset cic group failure [%1]!
</source>
        <translation>错误：复原CIC群失败 [%1]！
</translation>
    </message>
    <message>
        <source>Info: reset cic group [%1.%2] successful !
</source>
        <translation>提示：复原CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: reset cic group[%1.%2] failure [%3]!
</source>
        <translation>错误：复原CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>link set</source>
        <translation>链路集</translation>
    </message>
    <message>
        <source>link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>route set</source>
        <translation>路由集</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>cic group</source>
        <translation>CIC群</translation>
    </message>
    <message>
        <source>Error: %1 could not be read: refresh the tree, then add again!</source>
        <translation>错误：%1未能读到：请刷新树后再添加！</translation>
    </message>
    <message>
        <source>Error: not every %1 of SS7 board[%2:%3] could be read: refresh the tree, then add again!</source>
        <translation>错误：SS7板[%2:%3]的%1未能全部读到：请刷新树后再添加！</translation>
    </message>
    <message>
        <source>Error: failed to read the HDLC state @SS7(%1.%2.%3) [%4]!</source>
        <translation>错误：读取HDLC状态@SS7(%1.%2.%3)失败 [%4]！</translation>
    </message>
    <message>
        <source>stack[%1]</source>
        <translation>协议栈[%1]</translation>
    </message>
    <message>
        <source>link set [%1.%2]</source>
        <translation>链路集 [%1.%2]</translation>
    </message>
    <message>
        <source>link [%1.%2.%3]</source>
        <translation>链路 [%1.%2.%3]</translation>
    </message>
    <message>
        <source>route set [%1.%2]</source>
        <translation>路由集 [%1.%2]</translation>
    </message>
    <message>
        <source>route [%1.%2.%3]</source>
        <translation>路由 [%1.%2.%3]</translation>
    </message>
    <message>
        <source>cic group [%1.%2]</source>
        <translation>CIC群 [%1.%2]</translation>
    </message>
    <message>
        <source>Warning: Confirm to delete %1 ?</source>
        <translation>警告：确认删除%1？</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackWatchAllCICGroupTableWidget</name>
    <message>
        <source>Span/ts</source>
        <translation>中继/时隙</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackWatchAllCICGroupWidget</name>
    <message>
        <source>Usable/Idle</source>
        <translation>可用/空闲</translation>
    </message>
    <message>
        <source>Local Block</source>
        <translation>本端闭塞</translation>
    </message>
    <message>
        <source>Remote Block</source>
        <translation>远端闭塞</translation>
    </message>
    <message>
        <source>Hardware Block</source>
        <translation>硬件闭塞</translation>
    </message>
    <message>
        <source>Maintenance Block</source>
        <translation>维护闭塞</translation>
    </message>
    <message>
        <source>In Busy</source>
        <translation>入局忙</translation>
    </message>
    <message>
        <source>Out Busy</source>
        <translation>出局忙</translation>
    </message>
    <message>
        <source>Not Setup</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>※</source>
        <translation>※</translation>
    </message>
    <message>
        <source>RHB</source>
        <translation>RHB</translation>
    </message>
    <message>
        <source>LHB</source>
        <translation>LHB</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>RMB</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>LMB</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>TRAN</source>
        <translation>TRAN</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>LU</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Blocked</source>
        <translation>电路远端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Unblocked</source>
        <translation>电路远端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Blocked</source>
        <translation>电路本端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Unblocked</source>
        <translation>电路本端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Blocked</source>
        <translation>电路远端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Unblocked</source>
        <translation>电路远端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Blocked</source>
        <translation>电路本端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Unblocked</source>
        <translation>电路本端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Transient Existed</source>
        <translation>电路存在暂态</translation>
    </message>
    <message>
        <source>Circuit Transient Not Existed</source>
        <translation>电路不存在暂态</translation>
    </message>
    <message>
        <source>Circuit Locally UnequippedCIC Not Configged</source>
        <translation>电路本端未装备(CIC未配置)</translation>
    </message>
    <message>
        <source>Circuit Locally UnequippedCIC Configged</source>
        <translation>电路本端已装备(CIC已配置)</translation>
    </message>
    <message>
        <source>Call Processing Idle</source>
        <translation>呼叫处理空闲</translation>
    </message>
    <message>
        <source>Call Processing Incoming Busy</source>
        <translation>呼叫处理入局忙</translation>
    </message>
    <message>
        <source>Call Processing Outgoing Busy</source>
        <translation>呼叫处理出局忙</translation>
    </message>
    <message>
        <source>Watch All CIC Group</source>
        <translation>监视所有CIC群</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示全部中继</translation>
    </message>
    <message>
        <source>State Information</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <source>Time Slot:</source>
        <translation>时隙：</translation>
    </message>
    <message>
        <source>Ts Num:</source>
        <translation>时隙数：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Status Description</source>
        <translation>状态描述</translation>
    </message>
    <message>
        <source>Error: failed to save the time slot range into %1!</source>
        <translation>错误：保存时隙范围到%1失败！</translation>
    </message>
    <message>
        <source>Error: the circuit states of span(%1.%2.%3) could not be read [%4]!</source>
        <translation>错误：未能读到中继(%1.%2.%3)的电路状态 [%4]！</translation>
    </message>
</context>
<context>
    <name>RuvSS7CicGroupClliForm</name>
    <message>
        <source>Trunk Number</source>
        <translation>中继群号</translation>
    </message>
    <message>
        <source>Local CLLI</source>
        <translation>本端CLLI</translation>
    </message>
    <message>
        <source>Remote CLLI</source>
        <translation>对端CLLI</translation>
    </message>
    <message>
        <source>Error: set cic group[%1.%2] common language location identifier failure [%3]!</source>
        <translation>错误：设置CIC群[%1.%2]通用语言位置标识失败 [%3]!</translation>
    </message>
    <message>
        <source>Info: set cic group[%1.%2] common language location identifier success !</source>
        <translation>信息：设置CIC群[%1.%2]通用语言位置标识成功 !</translation>
    </message>
</context>
<context>
    <name>RuvSS7CicGroupForm</name>
    <message>
        <source>ISUP user</source>
        <translation>ISUP用户</translation>
    </message>
    <message>
        <source>TUP user</source>
        <translation>TUP用户</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>入局</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>出局</translation>
    </message>
    <message>
        <source>Bothway circuit</source>
        <translation>双向电路</translation>
    </message>
    <message>
        <source>CIC Controlled</source>
        <translation>CIC受控</translation>
    </message>
    <message>
        <source>CIC Controlling</source>
        <translation>CIC主控</translation>
    </message>
    <message>
        <source>CIC Control Req Unavailble</source>
        <translation>CIC导通检验请求不可用</translation>
    </message>
    <message>
        <source>CIC Control Req Availble</source>
        <translation>CIC导通检验请求可用</translation>
    </message>
    <message>
        <source>CIC Group ID</source>
        <translation>CIC群号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>栈号</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Base CIC</source>
        <translation>起始CIC</translation>
    </message>
    <message>
        <source>User Part Type</source>
        <translation>用户部分类型</translation>
    </message>
    <message>
        <source>Circuit Control Type</source>
        <translation>电路控制类型</translation>
    </message>
    <message>
        <source>Continuity check</source>
        <translation>导通检验</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>Start Timeslot:</source>
        <translation>起始时隙:</translation>
    </message>
    <message>
        <source>Timeslot Number:</source>
        <translation>时隙数:</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>中继</translation>
    </message>
    <message>
        <source>Error: set CIC group[%1.%2] failure [%3]!</source>
        <translation>错误：设置CIC群[%1.%2]失败 [%3]!</translation>
    </message>
    <message>
        <source>Error: set CIC group[%1.%2] timeslot+tsnum &gt; %3!</source>
        <translation>错误：设置CIC群[%1.%2] 起始时隙+时隙数 &gt; %3!</translation>
    </message>
</context>
<context>
    <name>RuvSS7LinkForm</name>
    <message>
        <source>Error Correction Normal</source>
        <translation>基本差错校正</translation>
    </message>
    <message>
        <source>Error Correction CRC</source>
        <translation>预防循环重发差错校正</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>Link Set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Link ID</source>
        <translation>链路号</translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation>链路类型</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>SS7 board#</source>
        <translation>SS7板号</translation>
    </message>
    <message>
        <source>SS7 Link ID</source>
        <translation>SS7链路号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>LSSU Length</source>
        <translation>LSSU长度</translation>
    </message>
    <message>
        <source>SLC</source>
        <translation>信令链路编码</translation>
    </message>
    <message>
        <source>Link Prioroty</source>
        <translation>链路优先级</translation>
    </message>
    <message>
        <source>Error Type</source>
        <translation>差错校正方式</translation>
    </message>
    <message>
        <source>Error Rate Threshold setting</source>
        <translation>误码率门限设置</translation>
    </message>
    <message>
        <source>Emerg AERM Threshold</source>
        <translation>紧急AERM门限</translation>
    </message>
    <message>
        <source>Normal AERM Threshold</source>
        <translation>正常AERM门限</translation>
    </message>
    <message>
        <source>SUERM Threshold</source>
        <translation>SUERM门限</translation>
    </message>
    <message>
        <source>Max Retransmit times</source>
        <translation>最大重发设置</translation>
    </message>
    <message>
        <source>Max MSU</source>
        <translation>最大MSU数</translation>
    </message>
    <message>
        <source>Max MSU octets</source>
        <translation>最大MSU八位组数</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>SS7</source>
        <translation>SS7</translation>
    </message>
    <message>
        <source>Error: Invalid Parameter!</source>
        <translation>错误：参数无效！</translation>
    </message>
    <message>
        <source>Error: add link[%1.%2.%3] failure [Reason: The SS7Link has already been used]!</source>
        <translation>错误：增加链路[%1.%2.%3]失败 [原因：该SS7链路已被使用]！</translation>
    </message>
</context>
<context>
    <name>RuvSS7StackForm</name>
    <message>
        <source>SS7_MTP2_VARI_NO</source>
        <translation>SS7_MTP2_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU88</source>
        <translation>SS7_MTP2_VARI_ITU88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI88</source>
        <translation>SS7_MTP2_VARI_ANSI88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI92</source>
        <translation>SS7_MTP2_VARI_ANSI92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU92</source>
        <translation>SS7_MTP2_VARI_ITU92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_TTC</source>
        <translation>SS7_MTP2_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_NTT</source>
        <translation>SS7_MTP2_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NO</source>
        <translation>SS7_MTP3_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS</source>
        <translation>SS7_MTP3_VARI_ANS</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ITU</source>
        <translation>SS7_MTP3_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_CHINA</source>
        <translation>SS7_MTP3_VARI_CHINA</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_BICI</source>
        <translation>SS7_MTP3_VARI_BICI</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS96</source>
        <translation>SS7_MTP3_VARI_ANS96</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_TTC</source>
        <translation>SS7_MTP3_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NTT</source>
        <translation>SS7_MTP3_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_NO</source>
        <translation>SS7_MTP3P_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ITU</source>
        <translation>SS7_MTP3P_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ANS88</source>
        <translation>SS7_MTP3P_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_SCCP</source>
        <translation>SS7_MTP3P_VARI_SCCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TUP</source>
        <translation>SS7_MTP3P_VARI_TUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ISUP</source>
        <translation>SS7_MTP3P_VARI_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUP</source>
        <translation>SS7_MTP3P_VARI_DUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUPF</source>
        <translation>SS7_MTP3P_VARI_DUPF</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_MTUP</source>
        <translation>SS7_MTP3P_VARI_MTUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_B_ISUP</source>
        <translation>SS7_MTP3P_VARI_B_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_S_ISUP</source>
        <translation>SS7_MTP3P_VARI_S_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_AAL2</source>
        <translation>SS7_MTP3P_VARI_AAL2</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_BICC</source>
        <translation>SS7_MTP3P_VARI_BICC</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_GCP</source>
        <translation>SS7_MTP3P_VARI_GCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TTC</source>
        <translation>SS7_MTP3P_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NO</source>
        <translation>SS7_ISUP_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU</source>
        <translation>SS7_ISUP_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS88</source>
        <translation>SS7_ISUP_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS92</source>
        <translation>SS7_ISUP_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_SINGTEL</source>
        <translation>SS7_ISUP_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_Q767</source>
        <translation>SS7_ISUP_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSI</source>
        <translation>SS7_ISUP_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_FTZ</source>
        <translation>SS7_ISUP_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_RUSSIA</source>
        <translation>SS7_ISUP_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_BELL</source>
        <translation>SS7_ISUP_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NTT</source>
        <translation>SS7_ISUP_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS95</source>
        <translation>SS7_ISUP_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU97</source>
        <translation>SS7_ISUP_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSIV3</source>
        <translation>SS7_ISUP_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_TTC</source>
        <translation>SS7_ISUP_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NO</source>
        <translation>SS7_ISUP_CC_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU</source>
        <translation>SS7_ISUP_CC_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS88</source>
        <translation>SS7_ISUP_CC_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS92</source>
        <translation>SS7_ISUP_CC_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_SINGTEL</source>
        <translation>SS7_ISUP_CC_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_Q767</source>
        <translation>SS7_ISUP_CC_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSI</source>
        <translation>SS7_ISUP_CC_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_FTZ</source>
        <translation>SS7_ISUP_CC_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_RUSSIA</source>
        <translation>SS7_ISUP_CC_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_BELL</source>
        <translation>SS7_ISUP_CC_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NTT</source>
        <translation>SS7_ISUP_CC_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS95</source>
        <translation>SS7_ISUP_CC_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU97</source>
        <translation>SS7_ISUP_CC_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSIV3</source>
        <translation>SS7_ISUP_CC_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_TTC</source>
        <translation>SS7_ISUP_CC_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_MTP2</source>
        <translation>SS7_STACK_MOD_MTP2</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_MTP3</source>
        <translation>SS7_STACK_MOD_MTP3</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_PROXY</source>
        <translation>SS7_STACK_MOD_PROXY</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_ISUP</source>
        <translation>SS7_STACK_MOD_ISUP</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_ISUP_CC</source>
        <translation>SS7_STACK_MOD_ISUP_CC</translation>
    </message>
    <message>
        <source>14 bit</source>
        <translation>14位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16位</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24位</translation>
    </message>
    <message>
        <source>International</source>
        <translation>国际</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>备用</translation>
    </message>
    <message>
        <source>National</source>
        <translation>国内</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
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
    <name>Ss7AddOptionsRow</name>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Ss7RunAdd</name>
    <message>
        <source>set %1</source>
        <translation>设置%1</translation>
    </message>
    <message>
        <source>activate %1</source>
        <translation>激活%1</translation>
    </message>
    <message>
        <source>set %1 common language location identifier</source>
        <translation>设置%1通用语言位置标识</translation>
    </message>
</context>
<context>
    <name>Ss7PointCode</name>
    <message>
        <source>Error: %1-%2-%3 is no point code of the stack&apos;s DPC length!</source>
        <translation>错误：%1-%2-%3 不是该栈DPC长度的信令点编码!</translation>
    </message>
</context>
</TS>
